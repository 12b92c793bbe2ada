#pragma once
// Every sheet the program can print on: its own products, the card stock it knows from the makers'
// published layouts, the label-template databases installed on the machine (the XML format the
// label designers of the desktop share) and the layouts the user saved under a name. The
// databases are read at run time when they are there and never needed. Qt Core/Gui only.

#include "sheet/SheetLayout.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace oq {

enum class SheetSource { BuiltIn, Stock, System, User, Saved };

struct SheetProduct {
    SheetLayout Layout;   // Layout.Id is the product's id
    QString Brand;        // "Avery"; empty for the program's own sheets of plain paper
    QString Part;         // the part number printed on the pack
    QStringList OtherIds; // the same sheet sold under other names
    SheetSource Source = SheetSource::BuiltIn;
    QString File; // the database it was read from
};

// "avery-c32011-10": the brand and the part number, lower case, blanks and slashes as hyphens.
QString SheetProductId(const QString &brand, const QString &part);
// A rectangle between 80 and 95 mm by 45 and 60 mm, either way round.
bool IsBusinessCardSize(const QSizeF &cardPoints);
// The business-card stock the program knows from its makers' published layouts, beyond the
// products of SheetProducts().
const std::vector<SheetProduct> &StockSheetProducts();

// What reading label-template databases gave: the products and, one line each, the files or
// templates passed over and why.
struct LabelDatabaseRead {
    std::vector<SheetProduct> Products;
    QStringList Problems;
};

// Bounds on a database: a file beyond them is passed over whole.
inline constexpr qint64 MaxLabelDatabaseBytes = 4 * 1024 * 1024;
inline constexpr int MaxLabelDatabaseElements = 200000;
inline constexpr int MaxLabelDatabaseFiles = 500;
inline constexpr qint64 MaxLabelDatabaseTotalBytes = 64 * 1024 * 1024;

// One database file's text. Equivalents are resolved against `known` (the templates read
// before) and the file's own templates.
LabelDatabaseRead ReadLabelDatabase(const QByteArray &xml, const QString &file, SheetSource source);
// The databases in these folders, the user's first: a product the user defined again replaces
// the system's. Files that are not templates (the paper sizes, the makers, the categories) are
// passed over.
struct LabelFolders {
    QStringList User;
    QStringList System;
};
LabelDatabaseRead ReadLabelFolders(const LabelFolders &folders);
// The folders of this machine: ~/.config/libglabels/templates (XDG_CONFIG_HOME) and
// libglabels-3.0/templates in every folder of XDG_DATA_DIRS.
LabelFolders DefaultLabelFolders();
// This machine's databases, read once.
const LabelDatabaseRead &InstalledLabelDatabases();

class SheetCatalogue {
    Q_DECLARE_TR_FUNCTIONS(SheetCatalogue)

public:
    // The shipped products, then the saved layouts, then the databases' products; a database
    // product with the geometry of a shipped one is a further name of it.
    SheetCatalogue(const LabelDatabaseRead &databases, const std::vector<SheetLayout> &saved);

    const std::vector<SheetProduct> &Products() const { return m_products; }
    const QStringList &Problems() const { return m_problems; }
    // A product by its id, one of its other names, or a saved layout's name (any letter case).
    const SheetProduct *Find(const QString &id) const;
    // The products matching every word of `text` (brand, part number, id, description, size as
    // "85 x 55" or "3.5x2"), business-card sized unless `all`, grouped by brand.
    std::vector<const SheetProduct *> Search(const QString &text, bool all) const;

private:
    std::vector<SheetProduct> m_products;
    QStringList m_problems;
};

// The catalogue of this machine's databases, without saved layouts; built once.
const SheetCatalogue &InstalledSheetCatalogue();

// The source as the product list names it.
QString SheetSourceText(SheetSource source);
// The brand a product is grouped under in the list.
QString SheetBrandText(const SheetProduct &product);
// What the list tells about a product: the paper, the card size, the cards per sheet, the source
// (with the database's file name).
QString SheetProductDetails(const SheetProduct &product);
// One line of `oqctool sheet --list-products`.
QString SheetProductLine(const SheetProduct &product);

} // namespace oq
