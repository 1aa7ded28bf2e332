/*
 * Pairs a print script with the control values it reads: the script refers to controls by name
 * through ctl() and the ready-made blocks, and the map supplies texts and ticks under those names.
 * A name changed in one function has to be changed in the other.
 */
#pragma once
// A full filled declaration page and the window values behind it: the
// fixture of the PDF test and of the page benchmark.
#include "declarations/engine/blocks.h"
#include "declarations/engine/script.h"

namespace zp::sample {

inline PageScript filledPage()
{
    // Rows run from top to bottom and a font stays in force until the next one, so their order is
    // part of the layout.
    return {
        PageSetup(16, Bold),
        Gap(2),
        Tab(10, "Dichiarazione sostitutiva della certificazione di nascita"),
        TabHeader(Law::Art46),
        Gap(3),
        ScalePlain(),
        Font(14),
        Wrap(DeclarantParagraph()),
        ScalePage(),
        Gap(2),
        Font(18),
        Tab(30, "DICHIARA"),
        Gap(1),
        Font(14),
        Line(cat(ctl("lblNasc"), " ", ctl("txtLuogoNasc"), " il ", ctl("txtDataNasc"), ".")),
        Gap(1),
        ConsentBlock(Form::Filled),
        Gap(2),
        PlaceDateLine(Form::Filled),
        Gap(2),
        Font(10),
        SignatureBlock(),
        Gap(4),
        StampDutyLine(),
        PenaltyFootnotes(),
        EndDoc(),
    };
}

inline MapSource filledWindow()
{
    MapSource s;
    // Both labels are in the feminine to agree with the given name.
    s.texts = {{"lblIo", "La sottoscritta"}, {"txtCognome", "Corsetti"}, {"txtNome", "Lucia"},
               {"lblNasc", "di essere nata a"}, {"txtLuogoNasc", "Forlì"}, {"txtDataNasc", "05/03/1970"},
               {"txtCitta", "Città di Castello"}, {"txtProv", "PG"}, {"txtCAP", "06012"},
               {"txtVia", "via Niccolò Vitelli"}, {"txtNum", "12"}, {"txtQua", "Perugia"},
               {"txtOggi", "12/12/2026"}};
    s.ticks = {{"chkBollo", true}};
    return s;
}

} // namespace zp::sample
