/*
 * Splits one literal into the list of province codes.
 */
#include "toolkit/provinces.h"

namespace zp {

QStringList provinceCodes()
{
    // Keep exactly one blank between codes, also where literals join: split keeps empty parts.
    return QStringLiteral("AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CL CN CO CR CS CT "
                          "CZ EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC ME MI MN MO MS "
                          "MT NA NO NU OR PA PC PD PE PG PI PN PO PR PS PT PU PV PZ RA RC RE RG RI RM RN RO SA SI "
                          "SO SP SR SS SU SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV")
        .split(u' ');
}

} // namespace zp
