#pragma once
// One person of the archive: 48 fixed-width Windows-1252 text fields, 5342
// bytes in all, blank-padded, no header and no separators. The record keeps
// its bytes exactly as stored; fields are decoded when asked for.
#include <QByteArray>
#include <QString>

#include <array>

namespace zp {

enum class ArchiveField {
    Surname,
    GivenName,
    ProfessionalOrder,
    Company,
    BirthPlace,
    BirthDate,
    Street,
    HouseNumber,
    Town,
    Province,
    PostCode,
    Country,
    TaxCode,
    VatNumber,
    HomePhone,
    OfficePhone,
    Fax,
    MobilePhone,
    Email,
    WebPage,
    MaritalStatus,
    FamilyStatus,
    EducationTitle,
    MilitaryService,
    PublicRegisters,
    Associations,
    PensionCategory,
    Notes,
    ExamsPassed,
    PensionOffice,
    PensionCertificateNumber,
    ProfessionalQualifications,
    IdCardNumber,
    IdCardIssuer,
    IdCardIssueDate,
    IdCardExpiryDate,
    OtherDocTypeAndNumber,
    OtherDocIssuer,
    OtherDocIssueDate,
    OtherDocExpiryDate,
    DrivingLicenceNumber,
    DrivingLicenceIssuer,
    DrivingLicenceIssueDate,
    DrivingLicenceExpiryDate,
    CreditCardNumber,
    CreditCardType,
    CreditCardExpiry,
    AttachedFile
};

constexpr int kArchiveFieldCount = 48;
constexpr int kArchiveRecordLength = 5342;

struct ArchiveFieldInfo {
    ArchiveField field;
    int offset;
    int width;
    bool multiLine; // holds CR LF line breaks
};

// The 48 fields in record order.
const std::array<ArchiveFieldInfo, kArchiveFieldCount> &archiveFields();
const ArchiveFieldInfo &fieldInfo(ArchiveField f);

// The stored form of `text` for a field of `width` bytes: blanks trimmed at
// both ends, cut to the width, padded with blanks. A character with no
// Windows-1252 byte is stored as '?' and clears `ok`.
QByteArray storedField(const QString &text, int width, bool *ok = nullptr);
// The shown form of stored bytes: Windows-1252, blanks trimmed at both ends.
QString shownField(const QByteArray &bytes);

class ArchiveRecord
{
public:
    ArchiveRecord(); // every field blank
    // Exactly kArchiveRecordLength bytes; anything else gives a blank record.
    static ArchiveRecord fromBytes(const QByteArray &bytes);

    QString field(ArchiveField f) const;
    // Stores `text` by the storing rule, a one-line field as oneLineText
    // makes it; false when a character had no byte.
    bool setField(ArchiveField f, const QString &text);
    // True when the field's shown form is not empty.
    bool filled(ArchiveField f) const;

    const QByteArray &bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

} // namespace zp
