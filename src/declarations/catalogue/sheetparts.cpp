#include "declarations/catalogue/sheetparts.h"

namespace zp::sheet {

void sanctions(DeclarationType &t, int y)
{
    LabelSpec &l = t.label(QStringLiteral("Label21"), kSanctionsSheet, 240, y, 7560, 420);
    l.wrap = true;
}

void declares(DeclarationType &t, int y, int x)
{
    LabelSpec &l = t.label(QStringLiteral("Label13"), QStringLiteral("DICHIARA"), x < 0 ? 120 : x, y,
                           x < 0 ? 7815 : 0, x < 0 ? 300 : 0);
    l.style = LabelStyle::Heading;
    if (x < 0)
        l.align = Qt::AlignHCenter | Qt::AlignTop;
}

QList<QPair<QString, QString>> declarant(bool masculine, const QString &birthMasculine,
                                         const QString &birthFeminine)
{
    return {{QStringLiteral("lblIo"), masculine ? QStringLiteral("Il sottoscritto") : QStringLiteral("La sottoscritta")},
            {QStringLiteral("lblNasc"), masculine ? birthMasculine : birthFeminine}};
}

} // namespace zp::sheet
