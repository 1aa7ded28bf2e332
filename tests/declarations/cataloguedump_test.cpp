// A text dump of the whole catalogue, to guard changes that must leave every
// window and every printed page as it was: run with ZP_DUMP naming a file,
// then diff two runs. Without ZP_DUMP the test is skipped. With
// ZP_DUMP_METRICS=pdf the pages are measured as the PDF printer measures
// them (A4, the fonts' own widths) rather than by the recording printer's
// fixed ones; ZP_DUMP_BORDERS then adds that many twips to each side's
// border, as a printer that cannot print as near the paper's edge.
//
//   ZP_DUMP=/tmp/dump.txt build/tests/test_declarations --gtest_filter='CatalogueDump.*'
//
// For each type: its sheet's data that shows no control (rules, rectangles,
// key and command orders), every control of the window on each sheet page
// (class, name, geometry, text, font, colours, visibility, tooltip, cursor,
// pixmap) and the tab order; then the same after each option chosen and
// with every check box ticked; and every printed run, line, rectangle and
// picture of the filled page and the blank model in each of those states.
#include "declarations/catalogue/catalogue.h"
#include "declfixture.h"
#include "support/dumptext.h"
#include "support/sinks.h"
#include "toolkit/helptopics.h"

#include <QTextStream>

namespace zp {
namespace {

using namespace dumptext;

class CatalogueDump : public DeclarationTest
{
protected:
    QStringList out;

    void line(const QString &s) { out << s; }

    // The type's data that shows in no control's properties.
    void dumpData(const DeclarationType &t)
    {
        line(QStringLiteral("type %1 list=%2 title=%3 section=%4 caller=%5 stamp=%6 pages=%7")
                 .arg(t.windowName, quoted(t.listText), quoted(t.title), quoted(t.section), quoted(t.callerCode))
                 .arg(t.stampDutyBox)
                 .arg(list(t.pages)));
        const Wording &wd = t.wording;
        line(QStringLiteral(" wording ") + quoted(wd.caption) + QLatin1Char(' ') + quoted(wd.insufficientTitle)
             + list(wd.insufficient) + QLatin1Char(' ') + quoted(wd.confirmTitle) + list(wd.confirm) + QLatin1Char(' ')
             + quoted(wd.errorTitle) + list(wd.error));
        const HelpTopic help = t.helpTopic();
        line(QStringLiteral(" help ") + quoted(help.title) + QLatin1Char(' ') + list(help.paragraphs));
        for (const RuleSpec &r : t.rules)
            line(QStringLiteral(" rule %1 %2,%3-%4,%5 %6")
                     .arg(r.page)
                     .arg(r.from.x())
                     .arg(r.from.y())
                     .arg(r.to.x())
                     .arg(r.to.y())
                     .arg(colour(r.colour)));
        for (const RectangleSpec &r : t.rectangles)
            line(QStringLiteral(" rectangle %1 %2 %3").arg(r.page, rect(r.place), colour(r.colour)));
        for (const auto &[a, b] : t.enterNext)
            line(QStringLiteral(" enter %1 -> %2").arg(a, b));
        line(QStringLiteral(" clear ") + list(t.clearOrder)
             + QStringLiteral(" first=%1 focus=%2").arg(t.clearShowsFirstPage).arg(t.focusAfterClear));
        line(QStringLiteral(" required ") + list(t.required) + QStringLiteral(" cancel=") + t.focusAfterCancel);
        for (const SettingKey &k : t.ownSettings)
            line(QStringLiteral(" setting %1/%2 -> %3").arg(k.section, k.key, k.box));
        line(QStringLiteral(" settingsWrite ") + list(t.ownSettingsWriteOrder));
        line(QStringLiteral(" hover ") + list(t.hoverSurfaces)
             + QStringLiteral(" printShift=%1").arg(t.printIconShiftRight));
        for (const FieldSpec &f : t.fields)
            line(QStringLiteral(" field %1 kind=%2 limit=%3 caps=%4 container=%5")
                     .arg(f.name)
                     .arg(int(f.kind))
                     .arg(f.typedLimit)
                     .arg(f.capitalsWhileTyping)
                     .arg(f.container));
        for (const PageLinkSpec &l : t.pageLinks)
            line(QStringLiteral(" link %1 on=%2 shows=%3 focus=%4 release=%5")
                     .arg(l.name, l.onPage, l.showsPage, l.focusAfter)
                     .arg(l.onRelease));
        for (const OptionGroupSpec &g : t.optionGroups) {
            line(QStringLiteral(" group %1 focus=%2").arg(g.container, g.focusAfter));
            for (const OptionSpec &o : g.options)
                line(QStringLiteral("  option %1 focus=%2")
                         .arg(o.name, o.focusAfter ? quoted(*o.focusAfter) : QStringLiteral("group")));
        }
    }

    void dumpControls(DeclarationWindow *w, const QString &state)
    {
        settle();
        line(QStringLiteral(" controls [%1] page=%2 focus=%3 title=%4")
                 .arg(state, w->currentPage(), focusName(w), quoted(w->windowTitle())));
        controlLines(out, w, w, 2, Words::Declaration);
        line(QStringLiteral("  tab ") + tabOrder(w));
    }

    void dumpPrint(DeclarationWindow *w, const QString &state, bool filled)
    {
        const qsizetype before = printer.documents.size();
        const bool ok = bool(filled ? w->printFilled() : w->printBlank());
        line(QStringLiteral(" print [%1] %2 ok=%3")
                 .arg(state, filled ? QStringLiteral("filled") : QStringLiteral("blank"))
                 .arg(ok));
        if (printer.documents.size() == before)
            return;
        documentLines(out, printer.last(), QStringLiteral("  "));
    }

    // Every sheet page's controls, then both prints.
    void dumpState(DeclarationWindow *w, const QString &state)
    {
        const QString shown = w->currentPage();
        for (const QString &page : w->type().pages) {
            w->showPage(page);
            dumpControls(w, state + QLatin1Char(' ') + page);
        }
        w->showPage(shown);
        dumpPrint(w, state, true);
        dumpPrint(w, state, false);
    }

    void dumpType(const DeclarationType &type)
    {
        dumpData(type);
        DeclarationWindow *w = open(type.windowName);
        ASSERT_TRUE(w) << type.windowName.toStdString();
        dumpState(w, QStringLiteral("opened"));
        fillAll(w);
        dumpState(w, QStringLiteral("filled"));
        for (const OptionGroupSpec &g : type.optionGroups)
            for (const OptionSpec &o : g.options) {
                click(w, o.name);
                dumpState(w, QStringLiteral("option ") + o.name);
            }
        bool checks = false;
        for (const FieldSpec &f : type.fields)
            if (f.kind == FieldKind::Check) {
                w->setTicked(f.name, !w->ticked(f.name));
                checks = true;
            }
        if (checks)
            dumpState(w, QStringLiteral("checks turned"));
        w->clear();
        dumpState(w, QStringLiteral("cleared"));
        closeWindow(w);
    }
};

TEST_F(CatalogueDump, EveryTypeWindowAndPrint)
{
    const QString path = qEnvironmentVariable("ZP_DUMP");
    if (path.isEmpty()) {
        GTEST_SKIP() << "set ZP_DUMP to a file to write the dump";
    }
    if (qEnvironmentVariable("ZP_DUMP_METRICS") == QLatin1String("pdf")) {
        const QString unused = programFile(QStringLiteral("misure.pdf"));
        const double border = qEnvironmentVariable("ZP_DUMP_BORDERS").toDouble();
        fake.printerFactory = [this, unused, border] {
            return std::make_unique<MeasuredRecordingSink>(
                std::make_unique<WideBorderSink>(openPdfPrinter(unused), QMarginsF(border, 0, border, 0)), &printer);
        };
    }
    for (const DeclarationType &t : allDeclarationTypes()) {
        SCOPED_TRACE(t.windowName.toStdString());
        dumpType(t);
    }
    EXPECT_TRUE(writeDump(path, out)) << path.toStdString();
}

} // namespace
} // namespace zp
