#pragma once
// The archive's own small pictures, drawn at run time.
// Windows ask toolkit/pictures.h, the one picture source, not this file.
#include <QPixmap>
#include <QSize>

namespace zp {

enum class ArchiveIcon {
    // The four page buttons.
    People,
    Facts,
    Contacts,
    Documents,
    // Commands and the bin.
    New,
    Save,
    Print,
    Find,
    BinEmpty,
    BinFull,
    // Moving through the records.
    First,
    Prev,
    Next,
    Last,
    // The buttons beside the boxes.
    Phone,
    Office,
    Fax,
    Mobile,
    Web,
    Mail,
    Check,
    Age,
    Folder,
    Run,
    // Help, leaving, and the record list's logo.
    Help,
    Exit,
    Close,
    ClosePressed,
    Logo
};

// A picture of `kind` at `size`, in pixels.
QPixmap archiveIcon(ArchiveIcon kind, QSize size);

} // namespace zp
