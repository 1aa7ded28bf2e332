#include "archive/recordsheet.h"

#include "platform/paragraph.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/fonts.h"
#include "toolkit/messagetexts.h"

#include <algorithm>

namespace zp {
namespace {

using F = ArchiveField;

const QString kRule = QString(69, QLatin1Char('_'));
const QString kPrefix = QStringLiteral("   ");
const QString kSeparator = QStringLiteral("        -        ");
const QString kCrLf = QStringLiteral("\r\n");

class Sheet
{
public:
    Sheet(Printer &p, const SheetValues &v)
        : p_(p)
        , v_(v)
    { }

    QString typed(F f) const { return v_.value(f); }
    QString trimmed(F f) const { return trimBlanks(v_.value(f)); }
    bool filled(F f) const { return !trimmed(f).isEmpty(); }
    bool anyFilled(std::initializer_list<F> fs) const
    {
        for (F f : fs)
            if (filled(f))
                return true;
        return false;
    }

    // A block of the sheet in the sheet scale, kept on one page; the empty
    // line before it may stay at the foot of the page before.
    void block(bool emptyLineFirst, const std::function<void()> &lines)
    {
        p_.enterPageScale();
        if (emptyLineFirst)
            p_.newLine();
        p_.keepTogether(lines);
    }

    // A label: underlined, the line goes on.
    void label(const QString &text, bool endLine = false)
    {
        p_.setUnderline(true);
        p_.print(text, endLine);
        p_.setUnderline(false);
    }
    // The lines a value takes from where the line is: what passes the right
    // margin goes on at `indent`, under its column.
    QStringList broken(const QString &text, double indent) const
    {
        return brokenToWidth(p_, text, p_.rightMargin() - p_.currentX(), p_.rightMargin() - indent);
    }
    // Prints `lines`, the last followed by `end`.
    void printLines(QStringList lines, double indent, const QString &end, bool endLine)
    {
        lines.last() += end;
        printBrokenLines(p_, lines, indent, endLine);
    }
    // A value from where the line is, going on under its own start (its
    // blanks before the first word aside), then `end` (a line break of its own).
    void value(const QString &text, const QString &end = QString(), bool endLine = false)
    {
        const QString blanks = boundedBlanks(text);
        const double indent = p_.currentX() + p_.textWidth(blanks);
        printLines(broken(blanks + trimAsciiBlanksLeft(text), indent), indent, end, endLine);
    }
    // The blanks a value opens with, as many as its column can spare: a
    // value that fits its line keeps them all; one that goes on keeps at
    // most half the room from where it starts to the right margin, so that
    // its words have the other half, and fewer where its widest word needs
    // more: blanks give way before a word is cut. The rest are dropped.
    QString boundedBlanks(const QString &text) const
    {
        const QString blanks = leadingAsciiBlanks(text);
        const double column = p_.rightMargin() - p_.currentX();
        if (p_.textWidth(trimAsciiBlanksRight(text)) <= column + 1e-6)
            return blanks;
        const double most = std::min(column / 2, column - widestWordWidth(p_, text));
        if (p_.textWidth(blanks) <= most)
            return blanks;
        if (blanks.isEmpty() || p_.textWidth(blanks.left(1)) > most)
            return QString();
        return blanks.left(fittingLength(p_, blanks, most));
    }
    void col(int n) { p_.tab(n); }

    // "LABEL:" · col 35 value CR LF ¶
    void single(F f, const QString &title)
    {
        if (!filled(f))
            return;
        block(false, [&] {
            label(title);
            col(35);
            value(typed(f), kCrLf, true);
        });
    }

    // A label line, then the trimmed text word-wrapped under the plain scale.
    void wrapped(F f, const QString &title, bool emptyLineFirst)
    {
        if (!filled(f))
            return;
        block(emptyLineFirst, [&] {
            label(title, true);
            p_.enterPlainScale();
            printWrappedParagraph(p_, trimmed(f) + QStringLiteral(" \u00A0"));
        });
    }

    // Two values on one line: one at column 35, the other at column 75,
    // each behind its label; the line ends after the second. A second value
    // that does not fit whole behind its label (a phone number, typed with
    // blanks or without) goes on, label and all, at column 35 of the next
    // line, where a value that fits a line is never broken.
    void twoColumns(const QString &first, F a, const QString &second, F b, const QString &end = QString())
    {
        col(35);
        label(first);
        value(kPrefix + typed(a));
        const QString text = kPrefix + typed(b);
        const double start = p_.columnX(75) + p_.textWidth(second);
        const bool fits = p_.textWidth(trimAsciiBlanksRight(text)) <= p_.rightMargin() - start + 1e-6;
        if (!fits)
            p_.newLine();
        col(fits ? 75 : 35);
        label(second);
        value(text, end, true);
    }

    struct Item {
        QString label, value;
    };
    // Labelled values one after the other from column 35, `joint` between
    // two on one line: one that would pass the sheet's right edge goes on at
    // column 35 of the next line, and a value longer than the rest of its
    // line goes on there too. The joint's mark stays between the two, as a
    // line broken at the joint's blanks keeps it: at the end of the line
    // where it fits, else opening the next. The line ends after the last
    // and `end`.
    void items(const QList<Item> &line, const QString &joint, const QString &end)
    {
        const QString mark = trimAsciiBlanksRight(joint);
        col(35);
        const double column = p_.currentX();
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (!line[i].label.isEmpty())
                label(line[i].label);
            const QStringList lines = broken(line[i].value, column);
            if (i + 1 == line.size()) {
                printLines(lines, column, end, true);
                break;
            }
            const Item &next = line[i + 1];
            const double lastStart = lines.size() == 1 ? p_.currentX() : column;
            const bool nextFits =
                lastStart + p_.textWidth(lines.last() + joint + next.label + next.value) <= p_.rightMargin();
            const bool markFits = lastStart + p_.textWidth(lines.last() + mark) <= p_.rightMargin();
            printLines(lines, column, nextFits ? joint : markFits ? mark : QString(), false);
            if (!nextFits) {
                p_.newLine();
                col(35);
                if (!markFits)
                    p_.print(trimAsciiBlanksLeft(joint), false);
            }
        }
    }

    struct Row {
        const char *label;
        F field;
    };
    // A block of several lines, every value trimmed, the labels of the
    // further lines at column 35.
    void group(const QString &title, std::initializer_list<Row> rows, bool emptyLineFirst, bool endWithEmpty)
    {
        bool any = false;
        for (const Row &r : rows)
            any = any || filled(r.field);
        if (!any)
            return;
        block(emptyLineFirst, [&] {
            label(title);
            int i = 0;
            for (const Row &r : rows) {
                const bool last = ++i == int(rows.size());
                col(35);
                label(QLatin1String(r.label));
                value(kPrefix + trimmed(r.field), last && endWithEmpty ? kCrLf : QString(), true);
            }
        });
    }

private:
    Printer &p_;
    const SheetValues &v_;
};

// The header's own line: where a printer's wider borders leave it less
// room than it was laid out for, it goes on at the left margin.
void printOwnLine(Printer &p, const QString &text)
{
    printWithin(p, text, 0, p.rightEdge());
}

// The rule gives up its end at the edge of such a printer.
void printRule(Printer &p)
{
    const double room = p.rightEdge() - p.currentX();
    p.print(p.textWidth(kRule) <= room ? kRule : kRule.left(fittingLength(p, kRule, room)));
}

} // namespace

void composeRecordSheet(Printer &p, const SheetValues &values, const QDateTime &now)
{
    Sheet s(p, values);
    p.enterPageScale();
    p.setFontName(faceName(Face::TimesNewRoman));
    p.setFontSize(12);
    p.setItalic(true);
    p.setBold(true);
    p.print(QStringLiteral(" "));
    printOwnLine(p,
                 QStringLiteral("Zelvano Pro - Scheda dati personali stampata in data ")
                     + now.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" alle ore ")
                     + now.time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('.'));
    printRule(p);
    p.setFontSize(8);
    p.setItalic(false);
    p.setFontName(faceName(Face::MsSansSerif));
    p.newLine();

    s.single(F::Surname, QStringLiteral("COGNOME:"));
    s.single(F::GivenName, QStringLiteral("NOME:"));
    if (s.filled(F::BirthPlace))
        s.block(false, [&] {
            s.label(QStringLiteral("NASCITA:"));
            s.twoColumns(QStringLiteral("LUOGO:"), F::BirthPlace, QStringLiteral("DATA:"), F::BirthDate, kCrLf);
        });
    if (s.filled(F::Street))
        s.block(false, [&] {
            s.label(QStringLiteral("INDIRIZZO DI RESIDENZA:"));
            s.items({{QString(), s.typed(F::Street)}, {QString(), QStringLiteral("n. ") + s.typed(F::HouseNumber)}},
                    QStringLiteral("   "), kCrLf);
        });
    if (s.filled(F::Town))
        s.block(false, [&] {
            s.label(QStringLiteral("CITTA':"));
            s.items({{QString(), s.typed(F::Town)},
                     {QStringLiteral("PROV.:"), kPrefix + s.typed(F::Province)},
                     {QStringLiteral("CAP:"), kPrefix + s.typed(F::PostCode)},
                     {QStringLiteral("STATO:"), kPrefix + s.typed(F::Country)}},
                    kSeparator, kCrLf);
        });
    s.single(F::TaxCode, QStringLiteral("CODICE FISCALE:"));
    s.single(F::VatNumber, QStringLiteral("PARTITA IVA:"));
    s.single(F::Company, QStringLiteral("AZIENDA:"));
    if (s.anyFilled({F::HomePhone, F::OfficePhone, F::Fax, F::MobilePhone}))
        s.block(false, [&] {
            s.label(QStringLiteral("RECAPITI TELEFONICI:"));
            s.twoColumns(QStringLiteral("CASA:"), F::HomePhone, QStringLiteral("UFFICIO:"), F::OfficePhone);
            s.twoColumns(QStringLiteral("FAX:"), F::Fax, QStringLiteral("CELLULARE:"), F::MobilePhone, kCrLf);
        });
    s.single(F::Email, QStringLiteral("E-MAIL:"));
    s.single(F::WebPage, QStringLiteral("PAGINA WEB:"));
    s.single(F::MaritalStatus, QStringLiteral("STATO CIVILE:"));
    s.single(F::MilitaryService, QStringLiteral("OBBLIGHI DI LEVA:"));
    s.wrapped(F::FamilyStatus, QStringLiteral("STATO DI FAMIGLIA:"), false);
    s.wrapped(F::ProfessionalOrder, QStringLiteral("ORDINE PROFESSIONALE:"), true);
    s.wrapped(F::PublicRegisters, QStringLiteral("ALBI O ELENCHI PUBBLICI:"), true);
    s.wrapped(F::Associations, QStringLiteral("ASSOCIAZIONI O FORMAZIONI SOCIALI:"), true);
    s.wrapped(F::EducationTitle, QStringLiteral("TITOLO DI STUDIO:"), true);
    s.wrapped(F::ExamsPassed, QStringLiteral("ESAMI SOSTENUTI:"), true);
    s.group(QStringLiteral("PENSIONE:"),
            {{"CATEGORIA:", F::PensionCategory},
             {"SEDE:", F::PensionOffice},
             {"N. CERTIFICATO:", F::PensionCertificateNumber}},
            true, false);
    s.wrapped(F::ProfessionalQualifications, QStringLiteral("TITOLI E QUALIFICHE PROFESSIONALI:"), true);
    s.group(QStringLiteral("CARTA DI IDENTITA':"),
            {{"NUMERO:", F::IdCardNumber},
             {"COMUNE:", F::IdCardIssuer},
             {"DATA DI RILASCIO:", F::IdCardIssueDate},
             {"DATA DI SCADENZA:", F::IdCardExpiryDate}},
            true, true);
    s.group(QStringLiteral("PATENTE DI GUIDA:"),
            {{"NUMERO:", F::DrivingLicenceNumber},
             {"PREFETTURA:", F::DrivingLicenceIssuer},
             {"DATA DI RILASCIO:", F::DrivingLicenceIssueDate},
             {"DATA DI SCADENZA:", F::DrivingLicenceExpiryDate}},
            false, true);
    s.group(QStringLiteral("ALTRO DOCUMENTO:"),
            {{"TIPO E NUMERO:", F::OtherDocTypeAndNumber},
             {"ENTE DI RILASCIO:", F::OtherDocIssuer},
             {"DATA DI RILASCIO:", F::OtherDocIssueDate},
             {"DATA DI SCADENZA:", F::OtherDocExpiryDate}},
            false, true);
    s.group(
        QStringLiteral("CARTA DI CREDITO:"),
        {{"NUMERO:", F::CreditCardNumber}, {"TIPO:", F::CreditCardType}, {"DATA DI SCADENZA:", F::CreditCardExpiry}},
        false, false);
    s.wrapped(F::Notes, QStringLiteral("NOTE:"), true);

    p.enterPageScale();
    p.setFontName(faceName(Face::TimesNewRoman));
    p.setFontSize(12);
    p.setItalic(true);
    p.setBold(true);
    p.print(QStringLiteral(" "));
    printRule(p);
    p.setItalic(false);
    p.endDoc();
}

void printRecordSheet(const SheetValues &values, const QString &position)
{
    if (trimBlanks(values.value(F::Surname)).isEmpty() && trimBlanks(values.value(F::GivenName)).isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Stampa non applicabile"),
             QStringLiteral("Per procedere alla stampa della scheda corrente è necessario specificare "
                            "almento il nome o il cognome."));
        return;
    }
    if (services().message(QStringLiteral("Zelvano Pro - Stampa scheda n. ") + position,
                           QStringLiteral("Premere OK per dare inizio alla stampa."), MsgIcon::None,
                           MsgButtons::OkCancel)
        != MsgAnswer::Ok)
        return;
    try {
        Printer printer(QStringLiteral("Scheda dati personali"));
        composeRecordSheet(printer, values, services().now());
    } catch (const PrintError &e) {
        exclamation(
            QStringLiteral("Zelvano Pro"),
            printFailureText(
                {QStringLiteral("Si è verificato un errore durante la stampa della scheda dati personali.")}, e));
    }
}

} // namespace zp
