// Declaration in lieu of the civil-status certificate. The civil status is
// an editable combo whose ready-made wordings follow the sex options; the
// typed text is never touched by them.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

namespace {

// Builds the five ready-made wordings for one choice of endings. Only the first entry looks at
// `o`, because its two forms are different words; any value other than "o" or "a" gives the paired
// form. The other four put `a` into the text, so "o/a" yields "coniugato/a con ...". Callers pass
// the same value twice to keep the list consistent.
QStringList statusList(const QString &o, const QString &a)
{
    // o / a: the masculine and feminine endings ("o/a" at load).
    return {o == QLatin1String("o")       ? QStringLiteral("celibe.")
                : o == QLatin1String("a") ? QStringLiteral("nubile.")
                                          : QStringLiteral("celibe/nubile."),
            QStringLiteral("coniugat%1 con (cognome e nome) dal (data del matrimonio).").arg(a),
            QStringLiteral("separat%1 da (cognome e nome) dal (data della separazione).").arg(a),
            QStringLiteral("divorziat%1 da (cognome e nome) dal (data del divorzio).").arg(a),
            QStringLiteral("vedov%1 di (cognome e nome) dal (data della morte del coniuge).").arg(a)};
}

} // namespace

DeclarationType civilStatusDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::civilStatus.window();
    t.listText = declarationname::civilStatus.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di stato civile");
    t.section = QStringLiteral("Stato Civile");
    t.callerCode = QStringLiteral("KeepStatoCiv");
    // The archived marital status goes into the same box that the combo and the filled page use.
    t.importWrites = declarantImport({}, {importField(QStringLiteral("txtCodFisc"), ArchiveField::MaritalStatus)});

    sheet::art46Opening(t);

    // The wording stands 60 twips below the top of its box, 4920 against 4860. The box ends at
    // 5190, clear of the place-and-date row at its default 5400.
    t.label(QStringLiteral("Label14"), QStringLiteral("di essere"), 240, 4920);
    FieldSpec &status = t.field(QStringLiteral("txtCodFisc"), 1200, 4860, 6495, 330);
    status.kind = FieldKind::Combo;
    status.items = statusList(QStringLiteral("o/a"), QStringLiteral("o/a"));

    sheet::placeDateRow(t);

    // Naming the box here also makes the print command test it.
    sheet::usualLists(t, {"txtCodFisc"});
    OptionGroupSpec &sex = sheet::sexOptions(t);
    // Each option carries a full replacement list, so the paired wordings set above last only
    // until a sex is chosen.
    sex.options[0].lists = {{QStringLiteral("txtCodFisc"), statusList(QStringLiteral("o"), QStringLiteral("o"))}};
    sex.options[1].lists = {{QStringLiteral("txtCodFisc"), statusList(QStringLiteral("a"), QStringLiteral("a"))}};

    // The ready-made wordings bring their own full stop, so the wrapped line adds none: "celibe."
    // prints as "di essere celibe."
    t.filled = {
        PageSetup(16, Bold, Scale::Plain),
        page::filledOpening(t.title, page::kCentred),
        // No empty line under "DICHIARA" on this page.
        page::declaresBare(),
        Wrap(cat("di essere ", ctl("txtCodFisc"))),
        ScalePage(),
        Gap(2),
        page::filledClose(7),
        EndDoc(),
    };

    // The footnote spells out the wordings of statusList by hand, so a change to one has to be
    // carried to the other.
    t.blank = {
        PageSetup(16, Bold, Scale::Plain),
        page::blankDeclarant(page::blankOpening(t.title, page::kCentred, 2)),
        Line("di essere² " + dots(115) + " ."),
        Gap(1),
        page::blankClose(3, 3),
        Footnote({Line("² Indicare: celibe, nubile, coniugato/a con (cognome e nome) dal (data di matrimonio), "
                       "vedovo/a di (cognome e nome) dal (data"),
                  Line("  della morte del coniuge), separato/a da (cognome e nome) dal (data della separazione), "
                       "divorziato/a da (cognome e nome)"),
                  Line("  dal (data del divorzio).")}),
        EndDoc(),
    };
    return t;
}

} // namespace zp
