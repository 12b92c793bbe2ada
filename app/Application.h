#pragma once
// Start-up shared by the program and its tests: application-wide settings that must be in place
// before the first window is made.

namespace oq {
// The program's name, version and desktop entry; callable before the application object exists.
void SetUpApplicationNames();
// The names, the translations, the font substitutes and the help viewer; needs the application
// object.
void SetUpApplication();
} // namespace oq
