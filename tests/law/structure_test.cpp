#include "law/structure.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace zp;

TEST(Structure, ChapterRowsAndTheFirstAndThirdOutlinesWhole)
{
    const QStringList captions = {
        "CAPO I :  Definizioni e ambito di applicazione",
        "CAPO II :  Documentazione amministrativa",
        "CAPO III :  Semplificazione della documentazione amministrativa",
        "CAPO IV :  Sistema di gestione informatica dei documenti",
        "CAPO V :  Controlli",
        "CAPO VI :  Sanzioni",
        "CAPO VII :  Disposizioni finali",
    };
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(chapterCaption(n), captions[n - 1]);

    EXPECT_EQ(chapterOutline(1),
              QStringLiteral("CAPO I\r\nDEFINIZIONI E AMBITO DI APPLICAZIONE\r\n**********\r\n\r\n"
                             "( ARTT. DA 1 A 5 )"));
    EXPECT_EQ(chapterOutline(3),
              QStringLiteral("CAPO III\r\nSEMPLIFICAZIONE DELLA DOCUMENTAZIONE AMMINISTRATIVA\r\n**********\r\n\r\n"
                             "SEZIONE I\r\nISTANZE E DICHIARAZIONI DA PRESENTARE ALLA PUBBLICA AMMINISTRAZIONE\r\n"
                             "( ARTT. DA 38 A 39 )\r\n\r\n"
                             "SEZIONE II\r\nCERTIFICATI\r\n( ARTT. DA 40 A 42 )\r\n\r\n"
                             "SEZIONE III\r\nACQUISIZIONE DIRETTA DI DOCUMENTI\r\n( ARTT. DA 43 A 44 )\r\n\r\n"
                             "SEZIONE IV\r\nESIBIZIONE DI DOCUMENTO\r\n( ART. 45 )\r\n\r\n"
                             "SEZIONE V\r\nNORME IN MATERIA DI DICHIARAZIONI SOSTITUTIVE\r\n( ARTT. DA 46 A 49 )"));
    EXPECT_EQ(chapterOutline(7),
              QStringLiteral("CAPO VII\r\nDISPOSIZIONI FINALI\r\n**********\r\n\r\n( ARTT. DA 77 A 78 )"));
    EXPECT_TRUE(chapterOutline(0).isEmpty());
    EXPECT_TRUE(chapterOutline(8).isEmpty());
}

TEST(Structure, OutlinesHaveTheirLengthsAndLinesAndCoverEveryArticleOnce)
{
    const int lengths[] = {78, 589, 432, 556, 53, 53, 65};
    const int lines[] = {5, 35, 23, 27, 5, 5, 5};
    const QRegularExpression range(QStringLiteral("^\\( (?:ART\\. (\\d+)|ARTT\\. DA (\\d+) A (\\d+)) \\)$"));
    QList<int> covered;
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const QString o = chapterOutline(n);
        EXPECT_EQ(o.size(), lengths[n - 1]);
        EXPECT_FALSE(o.endsWith(QLatin1Char('\n')));
        EXPECT_FALSE(o.contains(QLatin1Char('\t')));
        EXPECT_EQ(o.count(QLatin1Char('\r')), o.count(QLatin1Char('\n')));
        const QStringList l = o.split(QStringLiteral("\r\n"));
        EXPECT_EQ(l.size(), lines[n - 1]);
        EXPECT_EQ(l[2], QStringLiteral("**********"));
        EXPECT_TRUE(l[3].isEmpty());
        for (const QString &line : l) {
            const QRegularExpressionMatch m = range.match(line);
            if (!m.hasMatch())
                continue;
            const int first = m.captured(1).isEmpty() ? m.captured(2).toInt() : m.captured(1).toInt();
            const int last = m.captured(1).isEmpty() ? m.captured(3).toInt() : first;
            if (m.captured(1).isEmpty()) {
                EXPECT_LT(first, last) << line.toStdString(); // one article is "ART."
            }
            for (int a = first; a <= last; ++a)
                covered.append(a);
        }
    }
    QList<int> all;
    for (int a = 1; a <= 78; ++a)
        all.append(a);
    EXPECT_EQ(covered, all);
}
