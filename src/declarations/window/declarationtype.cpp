/*
 * Fills and queries the lists that describe one declaration's sheet. The builders append a record
 * with its place in twips, and those that return a reference let the caller set more properties on
 * the record just added. header, signature and provinceField build on label, rule or field. Since
 * the order of the fields is also the tab order, tabOrder belongs after the fields have been
 * added.
 */
#include "declarations/window/declarationtype.h"

#include "help/declarationtopics.h"

namespace zp {

// The reference points into the fields list: finish with it before adding another field or calling
// tabOrder, since both can move the records.
FieldSpec &DeclarationType::field(const QString &name, int x, int y, int w, int h, const QString &hint)
{
    FieldSpec f;
    f.name = name;
    f.place = QRect(x, y, w, h);
    f.hint = hint;
    fields.append(f);
    return fields.last();
}

LabelSpec &DeclarationType::label(const QString &name, const QString &text, int x, int y, int w, int h)
{
    LabelSpec l;
    l.name = name;
    l.text = text;
    l.place = QRect(x, y, w, h);
    labels.append(l);
    return labels.last();
}

void DeclarationType::rule(int x1, int y1, int x2, int y2, const QString &page)
{
    RuleSpec r;
    r.page = page;
    r.from = QPoint(x1, y1);
    r.to = QPoint(x2, y2);
    rules.append(r);
}

RectangleSpec &DeclarationType::rectangle(int x, int y, int w, int h, const QString &page)
{
    RectangleSpec r;
    r.page = page;
    r.place = QRect(x, y, w, h);
    rectangles.append(r);
    return rectangles.last();
}

// With centred set, titleX is ignored and the title spans 120 to 7020 twips, clear of the frame
// that sexOptions puts at 7080. Otherwise a width of 0 leaves the title sized to its text.
void DeclarationType::header(int titleX, int titleY, const QString &law, int lawY, int ruleY, bool centred)
{
    // The sheet is 8055 twips wide; the frame of the sex options takes its
    // top right corner, so the title and law stay left of it.
    LabelSpec &t = label(QStringLiteral("lblTitolo"), title, centred ? 120 : titleX, titleY, centred ? 6900 : 0,
                         centred ? 300 : 0);
    t.style = LabelStyle::Title;
    if (centred)
        t.align = Qt::AlignHCenter | Qt::AlignTop;
    // This append can move the labels, so t must not be used from here on.
    LabelSpec &l = label(QStringLiteral("Label35"), law, 240, lawY, 6720, 420);
    l.style = LabelStyle::Law;
    l.wrap = true;
    l.align = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    rule(120, ruleY, 7935, ruleY);
}

OptionGroupSpec &DeclarationType::sexOptions(const QList<QPair<QString, QString>> &masculine,
                                             const QList<QPair<QString, QString>> &feminine)
{
    OptionGroupSpec g;
    g.container = QStringLiteral("frmSesso");
    g.title = QStringLiteral("Sesso");
    g.place = QRect(7080, 120, 735, 855);
    g.options = {{QStringLiteral("optMaschio"), QStringLiteral("M"), QPoint(120, 240), masculine},
                 {QStringLiteral("optFemmina"), QStringLiteral("F"), QPoint(120, 480), feminine}};
    optionGroups.append(g);
    return optionGroups.last();
}

void DeclarationType::signature(int y, const QString &page)
{
    RuleSpec r;
    r.page = page;
    r.from = QPoint(5160, y);
    r.to = QPoint(7680, y);
    r.colour = QColor(0, 0, 0);
    rules.append(r);
    LabelSpec &l = label(QString(), QStringLiteral("(FIRMA)"), 5160, y + 60, 2520, 195);
    l.page = page;
    l.align = Qt::AlignHCenter | Qt::AlignTop;
}

FieldSpec &DeclarationType::provinceField(int x, int y, int w, int h)
{
    FieldSpec &f = field(QStringLiteral("txtProv"), x, y, w, h, QStringLiteral("(prov.)"));
    f.typedLimit = 2;
    f.capitalsWhileTyping = true;
    f.sigla = true;
    return f;
}

// Adds to the pairs already there. For A, B, C it appends A to B and B to C, and ring adds C to A;
// an empty list or a single name adds nothing.
void DeclarationType::enterChain(const QStringList &order, bool ring)
{
    for (int i = 0; i + 1 < order.size(); ++i)
        enterNext.append({order[i], order[i + 1]});
    if (ring && order.size() > 1)
        enterNext.append({order.last(), order.first()});
}

// With fields A, B, C and the order C, A the list becomes C, A, B. Names without a field are
// skipped, but a name given twice copies its field twice.
void DeclarationType::tabOrder(const QStringList &order)
{
    QList<FieldSpec> ordered;
    for (const QString &name : order)
        if (const FieldSpec *f = findField(name))
            ordered.append(*f);
    for (const FieldSpec &f : fields)
        if (!order.contains(f.name))
            ordered.append(f);
    fields = ordered;
}

const FieldSpec *DeclarationType::findField(const QString &name) const
{
    for (const FieldSpec &f : fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

HelpTopic DeclarationType::helpTopic() const
{
    return help ? help() : declarationHelpTopic();
}

} // namespace zp
