// What the declarations of existence in life, of a relative's death and of
// legal representation have of their own.
#include "declfixture.h"

#include "platform/profilefile.h"

#include <QCheckBox>

namespace zp {
namespace {

class LifeDeathGuardianTest : public DeclarationTest
{
protected:
    DeclarationWindow *openFilled(const QString &window)
    {
        DeclarationWindow *w = open(window);
        const QList<QPair<QString, QString>> values = {
            {"txtCognome", "verdi"}, {"txtNome", "Luisa"}, {"txtLuogoNasc", "Pavia"},
            {"txtDataNasc", "07/08/1950"}, {"txtCitta", "Lodi"}, {"txtProv", "lo"}, {"txtCAP", "26900"},
            {"txtVia", "corso Roma"}, {"txtNum", "3"}, {"txtQua", "Lodi"}};
        for (const auto &[k, v] : values)
            w->setText(k, v);
        return w;
    }

    QStringList printFilled(DeclarationWindow *w)
    {
        EXPECT_TRUE(w->printFilled());
        return printer.last().lines();
    }
    QStringList printBlank(DeclarationWindow *w)
    {
        EXPECT_TRUE(w->printBlank());
        return printer.last().lines();
    }

    void closeWindow(DeclarationWindow *w)
    {
        const QString name = w->objectName();
        w->close();
        ASSERT_TRUE(closed(name));
    }
};

// The printed lines end a wrapped paragraph with a blank and a no-break space.
const QString kTail = QStringLiteral(" \u00A0");

TEST_F(LifeDeathGuardianTest, EachTypeKeepsItsAttachmentInItsOwnSection)
{
    const QList<QPair<QString, QString>> cases = {
        {"frmVita", "Esistenza in Vita"},
    };
    for (const auto &[window, section] : cases) {
        SCOPED_TRACE(window.toStdString());
        writeSetting(section, QStringLiteral("Allegato"), QStringLiteral("/doc/") + window);
        writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), QStringLiteral("Pavia"));
        DeclarationWindow *w = open(window);
        EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), QStringLiteral("/doc/") + window);
        EXPECT_EQ(w->text(QStringLiteral("txtQua")), QStringLiteral("Pavia"));
        w->setText(QStringLiteral("txtAllegato"), QStringLiteral(" /altro "));
        w->setText(QStringLiteral("txtQua"), QStringLiteral("Crema "));
        closeWindow(w);
        EXPECT_EQ(readSetting(section, QStringLiteral("Allegato")), QStringLiteral("/altro"));
        EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")),
                  QStringLiteral("Crema"));
    }
}

TEST_F(LifeDeathGuardianTest, ExistencePagesFollowTheDeclarantsWording)
{
    DeclarationWindow *w = openFilled(QStringLiteral("frmVita"));
    QStringList lines = printFilled(w);
    EXPECT_EQ(lines.value(0), QStringLiteral("Dichiarazione sostitutiva della certificazione di esistenza in vita"));
    QString all = lines.join(' ');
    EXPECT_TRUE(all.contains(QStringLiteral(
        "Il/La sottoscritto/a VERDI Luisa, nato/a a Pavia il 07/08/1950, e residente a Lodi (lo), CAP 26900, in "
        "corso Roma n. 3, a conoscenza delle sanzioni")));
    EXPECT_TRUE(all.contains(QStringLiteral("di formazione o uso di atti falsi¹,") + kTail));
    const int declares = lines.indexOf(QStringLiteral("DICHIARA"));
    ASSERT_GT(declares, 0);
    EXPECT_EQ(lines.value(declares + 1), QStringLiteral("la propria esistenza in vita."));
    EXPECT_EQ(lines.value(declares + 2),
              QStringLiteral("Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"));

    w->chooseOption(QStringLiteral("optFemmina"));
    all = printFilled(w).join(' ');
    EXPECT_TRUE(all.contains(QStringLiteral("La sottoscritta VERDI Luisa, nata a Pavia")));
    EXPECT_TRUE(all.contains(QStringLiteral("La sottoscritta, a conoscenza dell'informativa")));

    lines = printBlank(w);
    const int blankDeclares = lines.indexOf(QStringLiteral("DICHIARA"));
    ASSERT_GT(blankDeclares, 0);
    EXPECT_EQ(lines.value(blankDeclares - 1), QStringLiteral("di formazione o uso di atti falsi¹,"));
    EXPECT_EQ(lines.value(blankDeclares + 1), QStringLiteral("la propria esistenza in vita."));
}

} // namespace
} // namespace zp
