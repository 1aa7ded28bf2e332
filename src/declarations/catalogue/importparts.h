#pragma once
// What "Importa Dati" writes into a declaration's sheet: most sheets take
// the declarant's ten boxes, some with a box or a few of their own.
#include "import/importwrites.h"

namespace zp {

// txtCognome, txtNome, txtLuogoNasc, txtDataNasc, txtVia, txtNum, txtCitta,
// then `beforePlace`, then the town again into the place of writing txtQua,
// txtProv, txtCAP, then `after`.
ImportWrites declarantImport(const ImportWrites &beforePlace = {}, const ImportWrites &after = {});

} // namespace zp
