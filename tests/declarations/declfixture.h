#pragma once
// Opens declaration windows through the registry, as the main window does,
// with a recording printer as the default printer and a stand-in main window.
#include "support/testenv.h"

#include "app/registry.h"
#include "declarations/window/declarationwindow.h"
#include "platform/printer_recording.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace zp {

class DeclarationTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        fake.printerFactory = printer.factory();
        // The main window that a closing declaration window shows again.
        WindowRegistry::add(QStringLiteral("frmZelvanoPro"), [] {
            auto *w = new QWidget;
            w->setObjectName(QStringLiteral("frmZelvanoPro"));
            return w;
        });
    }

    DeclarationWindow *open(const QString &window)
    {
        auto *w = qobject_cast<DeclarationWindow *>(WindowRegistry::show(window));
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }

    static QLineEdit *edit(DeclarationWindow *w, const QString &name)
    {
        return qobject_cast<QLineEdit *>(w->control(name));
    }

    static QString focusName(DeclarationWindow *w)
    {
        QWidget *f = w->focusWidget();
        // A combo's editor stands for the combo.
        if (f && qobject_cast<QComboBox *>(f->parentWidget()))
            f = f->parentWidget();
        return f ? f->objectName() : QString();
    }

    // Every field of the window filled with a value of its own ("V" and the
    // field name), options left alone.
    static void fillAll(DeclarationWindow *w)
    {
        for (const FieldSpec &f : w->type().fields)
            if (f.kind != FieldKind::Check)
                w->setText(f.name, QStringLiteral("V") + f.name);
    }

    // The boxes named set to their texts, in the order given.
    static void setTexts(DeclarationWindow *w, const QList<QPair<QString, QString>> &values)
    {
        for (const auto &[box, text] : values)
            w->setText(box, text);
    }

    // One of the window's pages printed on the recording printer, as lines.
    QStringList printLines(DeclarationWindow *w, bool filled)
    {
        EXPECT_TRUE(filled ? w->printFilled() : w->printBlank());
        return printer.last().lines();
    }

    bool closed(const QString &window)
    {
        settle();
        return WindowRegistry::existing(window) == nullptr;
    }

    PrintRecorder printer;
};

} // namespace zp
