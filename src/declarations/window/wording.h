#pragma once
// The texts of a declaration window's caption and of its print command's
// three boxes. Two families; a type may replace single texts or add a
// paragraph to a box.
#include <QString>
#include <QStringList>

namespace zp {

struct Wording {
    QString caption;
    QString insufficientTitle;
    QStringList insufficient; // paragraphs of the insufficient-data box
    QString confirmTitle;
    QStringList confirm; // paragraphs of the print confirmation
    QString errorTitle;
    QStringList error; // paragraphs of the printer-error box

    // Declarations in lieu of a certificate (art. 46).
    static Wording certificate();
    // Declarations in lieu of an affidavit (art. 47).
    static Wording affidavit();

    // Paragraphs are parted by an empty line, CR LF CR LF as in every
    // message of the program.
    QString insufficientText() const { return insufficient.join(paragraphBreak()); }
    QString confirmText() const { return confirm.join(paragraphBreak()); }

    static QString paragraphBreak() { return QStringLiteral("\r\n\r\n"); }
};

} // namespace zp
