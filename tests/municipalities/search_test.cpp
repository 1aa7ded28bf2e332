// The block search, the chain over the 26 blocks and the search key.
#include "municipalities/search.h"
#include "platform/text.h"
#include "support/municipalityscan.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

using namespace zp;

namespace {

QString block(int b, const char *key, const char *prov, int length, int column)
{
    return searchMunicipalityBlock(b, QString::fromUtf8(key), QString::fromUtf8(prov), qint16(length), column);
}

QString table(const QString &typed, const char *prov, int column)
{
    return searchMunicipalityTable(municipalitySearchKey(typed).key, QString::fromUtf8(prov), column);
}

} // namespace

TEST(MunicipalityBlockSearch, LeadingPartLastMatchAndColumns)
{
    struct Case {
        int block;
        const char *key, *prov;
        int length, column;
        const char *want;
    };
    const Case cases[] = {
        // ALBA stands after ALBARETTODELLATORR: the whole short name finds itself.
        {1, "ALBA", "CN", 4, 1, "A124"},
        {1, "ALBA", "CN", 4, 2, "12051"},
        {1, "ALBA", "CN", 4, 3, "0173"},
        {1, "ALBAR", "CN", 5, 1, "A139"},
        {1, "ALI", "ME", 3, 1, "A194"},
        {1, "ALITERME", "ME", 8, 1, "A201"},
        // The empty key: the last row of the province in the block.
        {1, "", "RM", 0, 1, "M213"},
        {1, "", "CN", 0, 1, "A238"},
        // Columns other than 1 to 3.
        {1, "ALBA", "CN", 4, 4, ""},
        {1, "ALBA", "CN", 4, 0, ""},
        // Lower case finds nothing.
        {1, "ALBA", "cn", 4, 1, ""},
        {1, "alba", "CN", 4, 1, ""},
        // A foreign state has a code but no postal code or prefix.
        {1, "AFGHANISTAN", "EE", 11, 1, "Z200"},
        {1, "AFGHANISTAN", "EE", 11, 2, ""},
        {1, "AFGHANISTAN", "EE", 11, 3, ""},
        // A key longer than the row name never matches it.
        {1, "ALBAADRIATICA", "CN", 13, 1, ""},
        // A length beyond the key matches only the whole name.
        {1, "ALBA", "CN", 10, 1, "A124"},
        {1, "ALBAR", "CN", 10, 1, ""},
        {1, "ALBA", "CN", 2, 1, ""},
        // The province decides.
        {25, "VALVERDE", "CT", 8, 1, "L658"},
        {25, "VALVERDE", "PV", 8, 1, "L659"},
        {23, "TELTI", "SS", 5, 1, "L088"},
        {23, "TELTI", "SS", 5, 2, "07020"},
        {23, "TELTI", "SS", 5, 3, "0789"},
        {23, "TELTI", "ss", 5, 1, ""},
        {23, "SINGAPORE", "EE", 9, 1, "Z248"},
        {23, "SINGAPORE", "EE", 9, 2, ""},
        {23, "TAVERNOLABERGAMASC", "BG", 18, 1, "L073"},
        // A province no row holds, a blank or an accent inside the key.
        {1, "ALBA", "XX", 4, 1, ""},
        {1, "ALBA", "", 4, 1, ""},
        {1, "AL BA", "CN", 5, 1, ""},
        {1, "ALB\u00C0", "CN", 4, 1, ""},
        // Rows of another block are not this block's answer.
        {2, "ALBA", "CN", 4, 1, ""},
        // Negative lengths are outside the callers' use and match nothing.
        {1, "", "CN", -1, 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(block(c.block, c.key, c.prov, c.length, c.column), QString::fromUtf8(c.want))
            << c.block << " " << c.key << " " << c.prov << " " << c.length << " " << c.column;
    EXPECT_EQ(block(0, "ALBA", "CN", 4, 1), "");
    EXPECT_EQ(block(27, "ALBA", "CN", 4, 1), "");
}

TEST(MunicipalitySearchKey, CutsToEighteenThenNormalises)
{
    struct Case {
        const char *typed, *key;
    };
    const Case cases[] = {
        {"Alba", "ALBA"},
        {"Reggio nell'Emilia", "REGGIONELLEMILIA"},
        {"Castagnole delle Lanze", "CASTAGNOLEDELLEL"},
        {"ALBARETTO DELLA TORR", "ALBARETTODELLATO"},
        {"  Castagnole delle Lanze", "CASTAGNOLEDELLE"}, // leading blanks use up the 18
        {"Forl\u00EC", "FORLI"},
        {"Sant'Agata de' Goti", "SANTAGATADEGOT"}, // 19 typed, the I falls off
        {"caf\u00E8 \u00E9 \u00E0 \u00F9 \u00F2", "CAFEEAUO"},
        {"Bras\u00EDlia-\u00C7.", "BRASILIAC"}, // every accent of the code page folds
        {"Per\u00FA", "PERU"},
        {" '-. ", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        const MunicipalitySearchKey k = municipalitySearchKey(QString::fromUtf8(c.typed));
        EXPECT_EQ(k.key, QString::fromUtf8(c.key)) << c.typed;
        EXPECT_EQ(k.length, k.key.size()) << c.typed;
    }
}

// Every letter of the Windows Western code page becomes plain capitals, so
// that only a character that is no letter stays outside A to Z.
TEST(NormaliseNameText, FoldsEveryLetterOfTheWesternCodePage)
{
    struct Case {
        const char *typed, *normalised;
    };
    const Case cases[] = {
        {"\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5", "AAAAAA"},
        {"\u00E7\u00E8\u00E9\u00EA\u00EB", "CEEEE"},
        {"\u00EC\u00ED\u00EE\u00EF\u00F0\u00F1", "IIIIDN"},
        {"\u00F2\u00F3\u00F4\u00F5\u00F6\u00F8", "OOOOOO"},
        {"\u00F9\u00FA\u00FB\u00FC\u00FD\u00FF", "UUUUYY"},
        {"\u0161\u017E\u0192", "SZF"},
        // Ligatures and letters of their own take their usual spelling.
        {"\u00E6\u0153\u00DF\u00FE", "AEOESSTH"},
        {"J\u00FCrgen M\u00FCller-L\u00F6w", "JURGENMULLERLOW"},
        {"D'Ann\u00F9nzio. ", "DANNUNZIO"},
        // Latin letters beyond the code page: by their decomposition, or
        // as documents write them; those of other alphabets, digits and
        // signs kept.
        {"\u00D72\u00F7\u00AA\u0141\u03A9", "\u00D72\u00F7AL\u03A9"},
        {"S\u0326tefan \u0218tefan \u01C5 \u0133 \uFB01 \u0149", "STEFANSTEFANDZIJFIN"},
        {"\u0141\u0110\u0126\u0131\u00D8\u00C6\u0152\u00DF\u00DE\u014A\u018F\u0138", "LDHIOAEOESSTHNAQ"},
        // Blanks, dashes and format characters of any form go.
        {"De\u205FLuca\u2010\u00AD\u200DMa\u2212ria\u2028\u1680X", "DELUCAMARIAX"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(normaliseNameText(upperAnsi(QString::fromUtf8(c.typed))), QString::fromUtf8(c.normalised)) << c.typed;

    // Both cases of every letter the code page holds beyond A to Z.
    const QString letters =
        QString::fromUtf8("\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6\u00C7\u00C8\u00C9\u00CA\u00CB"
                          "\u00CC\u00CD\u00CE\u00CF\u00D0\u00D1\u00D2\u00D3\u00D4\u00D5\u00D6\u00D8"
                          "\u00D9\u00DA\u00DB\u00DC\u00DD\u00DE\u00DF\u0152\u0160\u0178\u017D\u0192");
    for (const QString &text : {letters, letters.toLower()}) {
        for (const QChar c : normaliseNameText(upperAnsi(text)))
            EXPECT_TRUE(c >= u'A' && c <= u'Z') << QString(c).toStdString() << " from " << text.toStdString();
    }
}

TEST(MunicipalityTableSearch, FirstBlockThatAnswersWins)
{
    struct Case {
        const char *typed, *prov;
        int column;
        const char *want;
    };
    const Case cases[] = {
        {"Reggio nell'Emilia", "RE", 1, "H223"},
        {"Castagnole delle Lanze", "AT", 1, "C049"},
        // Two rows of RE begin with REGGIO in block 19; the later one answers.
        {"Reggio", "RE", 1, "H223"},
        {"ALBARETTO DELLA TORR", "CN", 1, "A139"},
        {"Roma", "RM", 1, "H501"},
        {"Roma", "RM", 2, "00100"},
        {"Roma", "RM", 3, "06"},
        // CASTAGN of TO fits a row of block 5 and one of block 6: block 5 answers.
        {"Castagn", "TO", 1, "C045"},
        // A foreign state: its code, and no postal code or prefix in any block.
        {"Singapore", "EE", 1, "Z248"},
        {"Singapore", "EE", 2, ""},
        {"Afghanistan", "EE", 3, ""},
        // CAMPIONEDITALIA (CO) is the last CA.. row of CO in block 4 and has no
        // prefix: block 4 answers the code and the postal code, and the prefix
        // comes from the last CA.. row of CO in block 5 (CASSINARIZZARDI).
        {"Ca", "CO", 1, "B513"},
        {"Ca", "CO", 2, "22060"},
        {"Ca", "CO", 3, "031"},
        {"Campione d'Italia", "CO", 3, ""},
        // SANTELENA closes block 21 (PD) and opens block 22 (EE).
        {"Sant'Elena", "PD", 1, "I319"},
        {"Sant'Elena", "EE", 1, "Z340"},
        // Only signs: the empty key, answered by the first block holding the province.
        {" - ", "CN", 1, "A238"},
        // Nothing found.
        {"Atlantide", "RM", 1, ""},
        {"Roma", "MI", 1, ""},
        {"Roma", "rm", 1, ""},
        // Within the 18 characters a key longer than the stored name fails.
        {"Castagnole delle L", "AT", 1, "C049"},
        {"Castagnole delle Lanzetta", "AT", 1, "C049"},     // cut at 18 first
        {"Abbadia San Salvatore", "SI", 1, "A006"},         // stored ABBADIASANSALVATOR
        {"Acquanegra Cremonese", "CR", 1, "A039"},          // ACQUANEGRACREMONE
        {"Sotto il Monte Giovanni XXIII", "BG", 1, "I869"}, // stored SOTTOILMONTEGIOVA
        {"SottoilMonteGiovanni", "BG", 1, ""},              // 18 letters, stored name has 17
    };
    for (const Case &c : cases)
        EXPECT_EQ(table(QString::fromUtf8(c.typed), c.prov, c.column), QString::fromUtf8(c.want))
            << c.typed << " " << c.prov << " " << c.column;
}

// The search through the table's order answers exactly as the plain scan of
// every row: for every name of the table and each of its leading parts,
// under its own province, under none and under another, in all three
// columns, and block by block.
TEST(MunicipalityOrderSearch, SameAnswersAsThePlainScan)
{
    std::set<std::pair<std::string, std::string>> keys;
    for (const MunicipalityRow &r : kMunicipalityRows)
        for (size_t n = 0; n <= r.name().size(); ++n) {
            const std::string key(r.name().substr(0, n));
            keys.emplace(key, std::string(r.province()));
            keys.emplace(key, "");
            keys.emplace(key, r.province() == "EE" ? "RM" : "EE");
        }
    for (const char *odd : {"ALBA", "ALBAX", "ZZZZ", "A`", "TERRITORIDELLAUTONX"})
        for (const char *prov : {"CN", "cn", "XX", "C", "CNN"})
            keys.emplace(odd, prov);
    ASSERT_GT(keys.size(), 100000u);
    for (const auto &[key, prov] : keys) {
        const std::array<std::string_view, 3> want = searchTableByScan(key, prov);
        for (int column = 1; column <= 3; ++column)
            ASSERT_EQ(searchMunicipalityTable(QString::fromStdString(key), QString::fromStdString(prov), column),
                      QString::fromLatin1(want[column - 1].data(), qsizetype(want[column - 1].size())))
                << key << " " << prov << " column " << column;
    }

    // Each block alone, with the key's own length and others: longer finds
    // only the whole name, shorter nothing.
    const MunicipalityRow *const rows = kMunicipalityRows.data();
    for (size_t i = 0; i < kMunicipalityRows.size(); i += 7) {
        const std::string_view name = rows[i].name();
        for (const std::string_view key : {name, name.substr(0, 3), name.substr(0, 0)})
            for (int length : {int(key.size()), int(key.size()) + 1, int(key.size()) + 20, int(key.size()) - 1})
                for (int b = 1; b <= kMunicipalityBlockCount; ++b)
                    ASSERT_EQ(lastMatchingRow(b, key, rows[i].province(), length),
                              lastMatchingRowByScan(kMunicipalityBlocks[b - 1], key, rows[i].province(), length))
                        << "block " << b << " " << key << " " << rows[i].province() << " " << length;
    }
}
