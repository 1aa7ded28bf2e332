#pragma once
// A full filled declaration page and the window values behind it: the
// fixture of the PDF test and of the page benchmark. The page is the birth
// declaration's own, so the fixture follows the catalogue instead of
// copying it.
#include "declarations/catalogue/catalogue.h"
#include "declarations/engine/script.h"

namespace zp::sample {

inline PageScript filledPage()
{
    return birthDeclaration().filled;
}

inline MapSource filledWindow()
{
    MapSource s;
    s.texts = {{"lblIo", "La sottoscritta"},      {"txtCognome", "Corsetti"}, {"txtNome", "Lucia"},
               {"lblNasc", "di essere nata a"},   {"txtLuogoNasc", "Forlì"},  {"txtDataNasc", "05/03/1970"},
               {"txtCitta", "Città di Castello"}, {"txtProv", "PG"},          {"txtCAP", "06012"},
               {"txtVia", "via Niccolò Vitelli"}, {"txtNum", "12"},           {"txtQua", "Perugia"},
               {"txtOggi", "12/12/2026"}};
    s.ticks = {{"chkBollo", true}};
    return s;
}

} // namespace zp::sample
