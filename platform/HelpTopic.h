#pragma once
// The help topics, by the context numbers the help file's pages carry ("context.N" in
// help/pages/OQCards.qhp): change both together.

namespace oq {

enum class HelpTopic : int {
    Contents = 0,
    MainWindow = 101, // the window itself: the Builder's or the Filer's topic, by the mode
    GettingStarted = 102,
    Builder = 200,
    ObjectPanel = 202,
    TextObjects = 203,
    TextDialog = 204,
    ImageObjects = 205,
    ImageDialog = 206,
    FilingInformation = 207,
    BuilderToolbar = 208,
    PopupMenus = 209,
    Saving = 301,
    Preferences = 303,
    Filer = 400,
    FilerGrid = 401,
    FilerSorting = 402, // the columns and their sorting
    Groups = 403,
    FilerToolbar = 404,
    ContactUs = 502,
};

// The number the help viewer is asked for.
constexpr int HelpContext(HelpTopic topic)
{
    return int(topic);
}

} // namespace oq
