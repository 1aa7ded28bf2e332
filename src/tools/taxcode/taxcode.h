#pragma once
// The tax code (codice fiscale) of a person: the calculator's validation,
// the parts of the code, the check character and the place sentence with
// postal code and telephone prefix. No window code: the calculator window
// hands in its field texts and applies what comes back.
#include "platform/services.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace zp {

// The calculator's eight fields as the user left them.
struct TaxCodeInput {
    QString surname;   // txtCognome
    QString givenName; // txtNome
    QString sex;       // txtSesso: "M", "F" or empty
    QString place;     // txtComune: municipality or foreign state
    QString province;  // txtProv: "EE" for a foreign state
    QString day;       // txtGiorno
    QString month;     // txtMese
    QString year;      // txtAnno
};

// A message box to show; afterwards the focus goes to the control named
// `focus` (an objectName), unless it is empty.
struct TaxCodeMessage {
    QString title;
    QString text;
    MsgIcon icon = MsgIcon::Information;
    QString focus;
};

// What one press of "Calcola" does. The window writes the labels that are
// set (lblGiorno, lblCodice, lblRisulta), then shows the messages in order
// (each with OK only) and moves the focus as the last message says. A
// validation failure sets no label and carries one message.
struct TaxCodeResult {
    bool validated = false;          // the hourglass covers the rest
    std::optional<QString> dayPart;  // lblGiorno
    std::optional<QString> code;     // lblCodice
    std::optional<QString> sentence; // lblRisulta
    QList<TaxCodeMessage> messages;
};

// lblCodice when no code is current.
QString noTaxCodeCaption();

// The validation chain: the message of the first failing step, or nothing.
std::optional<TaxCodeMessage> validateTaxCodeInput(const TaxCodeInput &in);

// The whole computation (validation first), on `today`: a year of two
// digits may stand for a birth in the 1900s or, up to today, the 2000s.
TaxCodeResult computeTaxCode(const TaxCodeInput &in, QDate today);

// Parts of the code, for the window's tests and the check tool.
QString surnamePart(const QString &surname);
QString givenNamePart(const QString &givenName);
QString monthLetter(int month); // "" outside 1..12

// The postal code and the telephone prefix of a typed place and province,
// as the window's fields hold them, for one born on `bornOn` (yyyymmdd). `provinceRefused` says that the plain province message
// (provinceLookupMessage) is due: a province that is not empty and not two
// letters A-Z. The search runs with it all the same.
struct PlaceLookup {
    QString value;
    bool provinceRefused = false;
};
PlaceLookup lookupPostalCode(const QString &place, const QString &province, int bornOn);
PlaceLookup lookupPhonePrefix(const QString &place, const QString &province, int bornOn);
TaxCodeMessage provinceLookupMessage();

// lblRisulta for a postal code and prefix: empty when there is no postal code.
QString placeSentence(const QString &postal, const QString &prefix);

} // namespace zp
