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

// The 48 fields in record order: offset and width in bytes. Known at
// compile time, so that buffers sized by fields follow them.
inline constexpr std::array<ArchiveFieldInfo, kArchiveFieldCount> kArchiveFields{{
    {ArchiveField::Surname, 0, 30, false},
    {ArchiveField::GivenName, 30, 30, false},
    {ArchiveField::ProfessionalOrder, 60, 60, false},
    {ArchiveField::Company, 120, 50, false},
    {ArchiveField::BirthPlace, 170, 30, false},
    {ArchiveField::BirthDate, 200, 20, false},
    {ArchiveField::Street, 220, 50, false},
    {ArchiveField::HouseNumber, 270, 12, false},
    {ArchiveField::Town, 282, 30, false},
    {ArchiveField::Province, 312, 2, false},
    {ArchiveField::PostCode, 314, 8, false},
    {ArchiveField::Country, 322, 20, false},
    {ArchiveField::TaxCode, 342, 20, false},
    {ArchiveField::VatNumber, 362, 20, false},
    {ArchiveField::HomePhone, 382, 20, false},
    {ArchiveField::OfficePhone, 402, 20, false},
    {ArchiveField::Fax, 422, 20, false},
    {ArchiveField::MobilePhone, 442, 20, false},
    {ArchiveField::Email, 462, 50, false},
    {ArchiveField::WebPage, 512, 200, false},
    {ArchiveField::MaritalStatus, 712, 200, false},
    {ArchiveField::FamilyStatus, 912, 800, true},
    {ArchiveField::EducationTitle, 1712, 200, false},
    {ArchiveField::MilitaryService, 1912, 200, false},
    {ArchiveField::PublicRegisters, 2112, 200, false},
    {ArchiveField::Associations, 2312, 200, false},
    {ArchiveField::PensionCategory, 2512, 200, false},
    {ArchiveField::Notes, 2712, 500, true},
    {ArchiveField::ExamsPassed, 3212, 800, true},
    {ArchiveField::PensionOffice, 4012, 60, false},
    {ArchiveField::PensionCertificateNumber, 4072, 50, false},
    {ArchiveField::ProfessionalQualifications, 4122, 300, false},
    {ArchiveField::IdCardNumber, 4422, 50, false},
    {ArchiveField::IdCardIssuer, 4472, 50, false},
    {ArchiveField::IdCardIssueDate, 4522, 20, false},
    {ArchiveField::IdCardExpiryDate, 4542, 20, false},
    {ArchiveField::OtherDocTypeAndNumber, 4562, 200, false},
    {ArchiveField::OtherDocIssuer, 4762, 50, false},
    {ArchiveField::OtherDocIssueDate, 4812, 20, false},
    {ArchiveField::OtherDocExpiryDate, 4832, 20, false},
    {ArchiveField::DrivingLicenceNumber, 4852, 50, false},
    {ArchiveField::DrivingLicenceIssuer, 4902, 50, false},
    {ArchiveField::DrivingLicenceIssueDate, 4952, 20, false},
    {ArchiveField::DrivingLicenceExpiryDate, 4972, 20, false},
    {ArchiveField::CreditCardNumber, 4992, 30, false},
    {ArchiveField::CreditCardType, 5022, 50, false},
    {ArchiveField::CreditCardExpiry, 5072, 20, false},
    {ArchiveField::AttachedFile, 5092, 250, false},
}};

// The table must tile the record exactly, in order.
constexpr bool archiveFieldsTile()
{
    int at = 0;
    for (int i = 0; i < kArchiveFieldCount; ++i) {
        if (kArchiveFields[i].offset != at || int(kArchiveFields[i].field) != i)
            return false;
        at += kArchiveFields[i].width;
    }
    return at == kArchiveRecordLength;
}
static_assert(archiveFieldsTile(), "archive fields must tile the 5342-byte record");

constexpr const std::array<ArchiveFieldInfo, kArchiveFieldCount> &archiveFields()
{
    return kArchiveFields;
}
constexpr const ArchiveFieldInfo &fieldInfo(ArchiveField f)
{
    return kArchiveFields[size_t(f)];
}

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
    // Field `f` as `from` holds it, byte for byte.
    void copyField(ArchiveField f, const ArchiveRecord &from);
    // True when the field's shown form is not empty.
    bool filled(ArchiveField f) const;

    const QByteArray &bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

} // namespace zp
