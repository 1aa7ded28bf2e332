// Every declaration type of the catalogue, checked the same way: its names
// exist, its lists cover its fields, both pages print on an empty and on a
// filled window, and the blank page prints no value of the window.
#include "declarations/catalogue/catalogue.h"
#include "declfixture.h"

namespace zp {
namespace {

class CatalogueTest : public DeclarationTest
{
protected:
    // What one page printed, lower-cased, lines joined by blanks.
    QString print(DeclarationWindow *w, bool filled)
    {
        const int before = printer.documents.size();
        EXPECT_TRUE(filled ? w->printFilled() : w->printBlank());
        EXPECT_EQ(printer.documents.size(), before + 1);
        return printer.last().lines().join(' ').toLower();
    }
    // The same with the lines run together: a value cut at the right
    // margin goes on on the next line.
    QString printRunTogether(DeclarationWindow *w)
    {
        EXPECT_TRUE(w->printFilled());
        return printer.last().lines().join(QString()).toLower();
    }
};

bool hasStep(const PageScript &s, Step::Kind kind, bool first)
{
    return !s.empty() && (first ? s.front().kind : s.back().kind) == kind;
}

TEST_F(CatalogueTest, EveryTypeIsWholeAndPrintsBothPages)
{
    const QList<DeclarationType> types = allDeclarationTypes();
    ASSERT_FALSE(types.isEmpty());
    QSet<QString> windows, sections;
    for (const DeclarationType &t : types) {
        SCOPED_TRACE(t.windowName.toStdString());
        EXPECT_FALSE(windows.contains(t.windowName));
        windows.insert(t.windowName);
        EXPECT_TRUE(t.listText.startsWith(QStringLiteral(" - ")));
        EXPECT_EQ(DeclarationRegistry::windowFor(t.listText), t.windowName);
        EXPECT_FALSE(t.section.isEmpty());
        EXPECT_FALSE(t.callerCode.isEmpty());
        EXPECT_TRUE(hasStep(t.filled, Step::Setup, true) && hasStep(t.filled, Step::EndDoc, false));
        EXPECT_TRUE(hasStep(t.blank, Step::Setup, true) && hasStep(t.blank, Step::EndDoc, false));

        DeclarationWindow *w = open(t.windowName);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->text(QStringLiteral("lblTitolo")), t.title);

        // Every name the type refers to is a control of its window.
        QStringList names = t.clearOrder + t.required;
        for (const auto &[from, to] : t.enterNext)
            names << from << to;
        for (const OptionGroupSpec &g : t.optionGroups) {
            names << g.container;
            if (!g.focusAfter.isEmpty())
                names << g.focusAfter;
            for (const OptionSpec &o : g.options) {
                names << o.name;
                if (o.focusAfter && !o.focusAfter->isEmpty())
                    names << *o.focusAfter;
                for (const auto &c : o.captions)
                    names << c.first;
                for (const auto &l : o.lists)
                    names << l.first;
                for (const auto &l : o.translations)
                    names << l.first;
            }
        }
        for (const PageLinkSpec &l : t.pageLinks) {
            names << l.name << l.showsPage;
            if (!l.focusAfter.isEmpty())
                names << l.focusAfter;
        }
        for (const SettingKey &k : t.ownSettings)
            names << k.box;
        names << t.focusAfterClear;
        names << QStringLiteral("txtCognome") << QStringLiteral("txtQua") << QStringLiteral("txtOggi");
        for (const QString &name : names)
            EXPECT_TRUE(w->control(name)) << "no control " << name.toStdString();

        // The lists cover the fields: every box is cleared, every one-line
        // box and combo leads somewhere on Enter, every required one is a field.
        QSet<QString> enterKeys;
        for (const auto &[from, to] : t.enterNext)
            enterKeys.insert(from);
        for (const FieldSpec &f : t.fields) {
            if (f.kind == FieldKind::Check)
                continue;
            EXPECT_TRUE(t.clearOrder.contains(f.name)) << "not cleared: " << f.name.toStdString();
            if (f.kind != FieldKind::MultiLine) {
                EXPECT_TRUE(enterKeys.contains(f.name)) << "no Enter: " << f.name.toStdString();
            }
        }
        for (const QString &r : t.required)
            EXPECT_TRUE(t.findField(r)) << "required but no field: " << r.toStdString();

        // Both pages on the empty window.
        for (const FieldSpec &f : t.fields)
            if (f.kind != FieldKind::Check)
                w->setText(f.name, QString());
        print(w, true);
        print(w, false);

        // And on a filled one: the filled page shows every required value,
        // the blank page none at all.
        fillAll(w);
        // Its check boxes ticked, so that rows printed only for a ticked box show too.
        for (const FieldSpec &f : t.fields)
            if (f.kind == FieldKind::Check)
                w->setTicked(f.name, true);
        const QString filled = printRunTogether(w);
        // The expired document's box leaves out the place and date it requires.
        const QStringList unprinted = t.windowName == QLatin1String("frmDocument")
            ? QStringList{QStringLiteral("txtQua"), QStringLiteral("txtOggi")}
            : QStringList();
        for (const QString &r : t.required)
            if (!unprinted.contains(r)) {
                EXPECT_TRUE(filled.contains((QStringLiteral("V") + r).toLower())) << "not printed: " << r.toStdString();
            }
        const QString blank = print(w, false);
        EXPECT_FALSE(blank.contains(QStringLiteral("vtxt"))) << blank.toStdString();

        EXPECT_EQ(w->unknownNames(), QStringList());
        closeWindow(w);
    }
}

} // namespace
} // namespace zp
