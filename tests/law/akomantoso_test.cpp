#include "law/akomantoso.h"
#include "law/statute.h"

#include <gtest/gtest.h>

using namespace zp;

namespace {

// An export in the shape Normattiva gives, with words of the test's own.
const char kExport[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<akomaNtoso xmlns="http://docs.oasis-open.org/legaldocml/ns/akn/3.0">
  <act name="prova">
    <meta><identification source="#prova"/></meta>
    <preface><p>Testo di prova</p></preface>
    <body>
      <chapter eId="chp_1"><num>Capo I</num><heading>Prime regole</heading>
        <article eId="art_2">
          <num>Art. 2.</num>
          <heading>(L) Seconda regola</heading>
          <content><p>La seconda regola	vale
            per <ref href="/akn/it/act/prova">tutti</ref>, anche <i>oggi</i>.</p></content>
        </article>
        <article eId="art_1">
          <num>Art. 1</num>
          <heading>Prima regola</heading>
          <paragraph eId="art_1-com_1">
            <num>1.</num>
            <content><p>Il gatto è grigio.<authorialNote marker="1"><p>Nota da lasciare fuori.</p></authorialNote></p></content>
          </paragraph>
          <paragraph eId="art_1-com_2">
            <num>2.</num>
            <list>
              <intro><p>Si intende per:</p></intro>
              <point><num>a)</num><content><p>CANE, l'animale;</p></content></point>
              <point><num>b)</num><content><p>GATTO, ((l'altro)) animale.</p></content></point>
            </list>
          </paragraph>
        </article>
        <article eId="art_15bis"><num>Art. 15-bis</num><paragraph><num>1.</num><content><p>Aggiunto.</p></content></paragraph></article>
      </chapter>
    </body>
  </act>
</akomaNtoso>
)";

} // namespace

// The rows name each article by its number, its paragraphs in order with
// their own numbers and every word within them (a reference or an emphasis
// read into the sentence, blanks made single); an article without
// paragraphs is one of all its words but number and heading; notes,
// headings and articles beyond the 78 stay out. The law reader takes the
// rows whole.
TEST(AkomaNtoso, TheExportBecomesTheStatuteRows)
{
    const StatuteConversion made = statuteFromAkomaNtoso(kExport);
    ASSERT_EQ(made.error, QString());
    EXPECT_EQ(made.rows.toStdString(),
              "article\tparagraph_index\ttext\n"
              "1\t1\t1. Il gatto è grigio.\n"
              "1\t2\t2. Si intende per: a) CANE, l'animale; b) GATTO, ((l'altro)) animale.\n"
              "2\t1\tLa seconda regola vale per tutti, anche oggi.\n");
    EXPECT_EQ(made.articles, 2);
    EXPECT_EQ(made.paragraphs, 3);
    QStringList problems;
    const QMap<int, QStringList> read = parseStatuteRows(made.rows, &problems);
    EXPECT_EQ(problems, QStringList());
    EXPECT_EQ(read.keys(), (QList<int>{1, 2}));
}

// A file that is no export of the law makes no rows, saying why.
TEST(AkomaNtoso, AFileThatIsNoExportIsRefusedSayingWhy)
{
    const struct {
        const char *xml;
        const char *says;
    } cases[] = {
        {"<akomaNtoso><act><body><article><num>Art. 1</num>", "non è un documento XML leggibile"},
        {"%PDF-1.4", "non è un documento XML leggibile"},
        {"<akomaNtoso><act><body><p>Nulla</p></body></act></akomaNtoso>", "non contiene articoli"},
        {"<akomaNtoso><article><num>Art. 3</num><p>a</p></article><article><num>Art. 3</num><p>b</p></article>"
         "</akomaNtoso>",
         "l'articolo 3 due volte"},
    };
    for (const auto &c : cases) {
        const StatuteConversion made = statuteFromAkomaNtoso(c.xml);
        EXPECT_TRUE(made.rows.isEmpty()) << c.xml;
        EXPECT_TRUE(made.error.contains(QString::fromUtf8(c.says))) << c.xml << ": " << made.error.toStdString();
    }
}
