// Tax-code lookups and computation: each should take microseconds.
#include "tools/taxcode/taxcode.h"

#include "municipalities/search.h"

#include <benchmark/benchmark.h>

using namespace zp;

// Worst case of a lookup: a name no block finds, for the postal code, under
// the province with the most rows (every block is asked).
static void BM_LookupNotFoundColumn2(benchmark::State &state)
{
    const MunicipalitySearchKey k = municipalitySearchKey(QStringLiteral("Atlantide"));
    const QString prov = QStringLiteral("TO");
    for (auto _ : state)
        benchmark::DoNotOptimize(searchMunicipalityTable(k.key, prov, ColumnPostal));
}
BENCHMARK(BM_LookupNotFoundColumn2);

// The same miss by the plain scan of all 8,328 rows, for comparison.
static void BM_PlainScanNotFound(benchmark::State &state)
{
    for (auto _ : state) {
        const MunicipalityRow *row = nullptr;
        for (const auto &rows : kMunicipalityBlocks)
            if ((row = lastMatchingRowByScan(rows, "ATLANTIDE", "TO", 9)))
                break;
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_PlainScanNotFound);

// A foreign state's postal code: matched, empty, so all 26 blocks are asked.
static void BM_LookupForeignStatePostal(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(lookupPostalCode(QStringLiteral("Zambia"), QStringLiteral("EE")));
}
BENCHMARK(BM_LookupForeignStatePostal);

// One press of "Calcola": validation, three searches, check character.
static void BM_ComputeTaxCode(benchmark::State &state)
{
    const TaxCodeInput in{QStringLiteral("Rossi"),  QStringLiteral("Mario"), QStringLiteral("M"),
                          QStringLiteral("Zungri"), QStringLiteral("VV"),    QStringLiteral("01"),
                          QStringLiteral("01"),     QStringLiteral("1980")};
    for (auto _ : state)
        benchmark::DoNotOptimize(computeTaxCode(in));
}
BENCHMARK(BM_ComputeTaxCode);

BENCHMARK_MAIN();
