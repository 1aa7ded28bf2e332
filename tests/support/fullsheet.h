/*
 * Builds sheet values long enough to strain the printed layout. fullSheet fills the single-value
 * fields from a table, checking each against its field's width, then adds three texts of several
 * lines built separately. typedOtherwise starts from that result and overwrites five fields, so a
 * change to the table reaches both sheets. The width check is a gtest expectation, so a value that
 * is too long fails the test that asked for the sheet.
 */
#pragma once
// A record sheet's values as people really write them, for the tests that
// print whole sheets.
#include "archive/recordsheet.h"

#include <QPair>

#include <gtest/gtest.h>

namespace zp {

// Every field holding a long value such as people really write, within its
// box's width; the texts of many lines hold a family of ten and long lists.
inline SheetValues fullSheet()
{
    // One entry per field. The family, exams and notes fields are missing here because they are
    // filled after the loop, which also keeps them out of the width check. A new entry must fit
    // the width fieldInfo gives for its field.
    const QList<QPair<ArchiveField, QString>> values = {
        {ArchiveField::Surname, "Dell'Acqua Bianchi Fontana De'"},
        {ArchiveField::GivenName, "Maria Ludovica Benedetta Anna"},
        {ArchiveField::ProfessionalOrder, "Ordine dei Medici Chirurghi e degli Odontoiatri di Bologna"},
        {ArchiveField::Company, u"Società Cooperativa Agricola Valle del Reno a r.l."_qs},
        {ArchiveField::BirthPlace, "San Giovanni in Persiceto (BO)"},
        {ArchiveField::BirthDate, "27/09/1977"},
        {ArchiveField::Street, "Via della Circonvallazione Nuova dei Martiri Uniti"},
        {ArchiveField::HouseNumber, "128/B int.14"},
        {ArchiveField::Town, "Castelnuovo di Garfagnana (LU)"},
        {ArchiveField::Province, "LU"},
        {ArchiveField::PostCode, "55032"},
        {ArchiveField::Country, u"Città del Vaticano"_qs},
        {ArchiveField::TaxCode, "DLLMLD77P67G467X"},
        {ArchiveField::VatNumber, "IT 01234567890 (BO)"},
        {ArchiveField::HomePhone, "+39 051 6871234 int2"},
        {ArchiveField::OfficePhone, "+39 051 6871235 int3"},
        {ArchiveField::Fax, "+39 051 6871236 fax1"},
        {ArchiveField::MobilePhone, "+39 333 1234567 cel6"},
        {ArchiveField::Email, "maria.ludovica.dellacqua@studiolegalefontana.bo.it"},
        {ArchiveField::WebPage,
         "https://www.studiolegaleassociato-dellacquabianchi.it/chi-siamo/avvocati/maria-ludovica-"
         "benedetta-dellacqua-bianchi-fontana/curriculum-vitae-e-pubblicazioni-scientifiche/diritto-"
         "civile-e-commerciale"},
        {ArchiveField::MaritalStatus,
         "Coniugata con Giovanni Battista Campofregoso della Rovere dal 14 settembre 2002, con "
         "matrimonio celebrato con rito concordatario nella chiesa parrocchiale di San Matteo "
         "della Decima"},
        {ArchiveField::MilitaryService,
         u"Non soggetta agli obblighi di leva in quanto appartenente al sesso femminile, ai "
         "sensi della normativa vigente al compimento del diciottesimo anno di età, come da "
         "certificato del distretto militare"_qs},
        {ArchiveField::EducationTitle,
         u"Laurea magistrale a ciclo unico in Giurisprudenza conseguita presso l'Alma Mater "
         "Studiorum Università di Bologna il 18 luglio 2001 con la votazione di 110 su 110 e lode "
         "e dignità di stampa della tesi"_qs},
        {ArchiveField::PublicRegisters,
         "Albo degli Avvocati di Bologna dal 2004, Albo Speciale dei Cassazionisti dal 2017, "
         "Elenco dei difensori abilitati al patrocinio a spese dello Stato, Registro dei "
         "revisori legali presso il Ministero"},
        {ArchiveField::Associations,
         "Associazione Nazionale Forense, sezione di Bologna; Camera Civile di Bologna; "
         "Associazione Italiana Giovani Avvocati; Lega Italiana per la Lotta contro i Tumori, "
         "sezione provinciale di Bologna"},
        {ArchiveField::PensionCategory,
         u"Pensione di reversibilità INPS categoria VO, gestione dei lavoratori dipendenti del "
         "settore privato, decorrente dal primo gennaio duemilaventidue, accreditata mensilmente "
         "sul conto corrente"_qs},
        {ArchiveField::PensionOffice, "Sede INPS di Bologna Nord, via Gramsci 6, sportello 4"},
        {ArchiveField::PensionCertificateNumber, "12345678/VO/BO del 01/01/2022, matricola 98765"},
        {ArchiveField::ProfessionalQualifications,
         "Abilitazione all'esercizio della professione forense conseguita presso la Corte d'Appello di Bologna "
         "nella sessione 2003; mediatrice civile e commerciale accreditata presso il Ministero della Giustizia; "
         "curatrice fallimentare iscritta nell'elenco del Tribunale di Bologna; docente a contratto"},
        {ArchiveField::IdCardNumber, u"CA12345AB, carta d'identità elettronica (CIE)"_qs},
        {ArchiveField::IdCardIssuer, "San Giovanni in Persiceto, Ufficio Anagrafe"},
        {ArchiveField::IdCardIssueDate, "01/01/2021"},
        {ArchiveField::IdCardExpiryDate, "31/12/2031"},
        {ArchiveField::OtherDocTypeAndNumber,
         u"Passaporto ordinario numero YA1234567 rilasciato dalla Questura di Bologna, "
         "con validità decennale per tutti i paesi del mondo, corredato di visto consolare "
         "per soggiorni di lunga durata"_qs},
        {ArchiveField::OtherDocIssuer, "Questura di Bologna, Ufficio Passaporti, piazza"},
        {ArchiveField::OtherDocIssueDate, "15/03/2024"},
        {ArchiveField::OtherDocExpiryDate, "29/10/2033"},
        {ArchiveField::DrivingLicenceNumber, "BO5123456X, categorie A2 e B con codice 01.01"},
        {ArchiveField::DrivingLicenceIssuer, "Prefettura - Ufficio Territoriale del Governo"},
        {ArchiveField::DrivingLicenceIssueDate, "02/02/2022"},
        {ArchiveField::DrivingLicenceExpiryDate, "30/11/2032"},
        {ArchiveField::CreditCardNumber, "5355 0000 1234 5678"},
        {ArchiveField::CreditCardType, "Mastercard Gold aziendale a saldo mensile con rate"},
        {ArchiveField::CreditCardExpiry, "09/2034"},
    };
    SheetValues v;
    for (const auto &[field, value] : values) {
        // The size counts UTF-16 units, not bytes: "Città del Vaticano" counts 18, though it takes
        // 19 bytes in UTF-8. EXPECT_LE does not stop the loop, so one run reports every value that
        // is too long, each with its field's number, and the value is stored all the same.
        EXPECT_LE(value.size(), fieldInfo(field).width) << int(field);
        v[field] = value;
    }
    QStringList family;
    for (int i = 1; i <= 10; ++i)
        family << u"Familiare%1 Dell'Acqua Bianchi Maria Ludovica, nata a San Giovanni in Persiceto"_qs.arg(i);
    // The break stands only between lines, with none after the last: ten lines have nine breaks.
    // The first nine lines are 78 characters long and the tenth 79, because of its two-digit
    // number, so the whole text is 781 + 18 = 799 characters.
    v[ArchiveField::FamilyStatus] = family.join("\r\n");
    QStringList exams;
    for (int i = 1; i <= 11; ++i)
        exams << u"Esame %1: diritto privato comparato e commerciale europeo, voto 30/30"_qs.arg(i);
    // Eleven lines, one more than the family has, joined the same way: nine of 68 characters and
    // two of 69, with ten breaks, make 770.
    v[ArchiveField::ExamsPassed] = exams.join("\r\n");
    // A short text of two lines, with the same "\r\n" break as the two lists.
    v[ArchiveField::Notes] =
        "Preferisce essere contattata al telefono dell'ufficio dalle 9 alle 13;\r\nnessuna altra nota.";
    return v;
}

// The same typed otherwise, as many do: the phone numbers without blanks,
// the street in capitals.
inline SheetValues typedOtherwise()
{
    // Works on its own copy, and runs the width checks of fullSheet again; the values replaced
    // below are not checked themselves.
    SheetValues v = fullSheet();
    // Capitals keep the street at 50 characters, but in a proportional font they take more room,
    // so the same count can print wider.
    v[ArchiveField::Street] = v.value(ArchiveField::Street).toUpper();
    // Home and office get the same number, 14 characters without a blank, where fullSheet has 20
    // with blanks between the groups.
    v[ArchiveField::HomePhone] = "+3903761234567";
    v[ArchiveField::OfficePhone] = "+3903761234567";
    v[ArchiveField::Fax] = "+393477654321";
    // The fax's number with a suffix run on to it: 13 + 7 = 20 characters, as long as the mobile
    // number in fullSheet but with no blank at which a line could be broken.
    v[ArchiveField::MobilePhone] = "+393477654321cell.22";
    return v;
}

} // namespace zp
