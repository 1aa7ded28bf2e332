#include "archive/model/archiverecord.h"

#include "platform/text.h"

namespace zp {
namespace {

using F = ArchiveField;

constexpr ArchiveFieldInfo kFields[kArchiveFieldCount] = {
    {F::Surname, 0, 30, false},
    {F::GivenName, 30, 30, false},
    {F::ProfessionalOrder, 60, 60, false},
    {F::Company, 120, 50, false},
    {F::BirthPlace, 170, 30, false},
    {F::BirthDate, 200, 20, false},
    {F::Street, 220, 50, false},
    {F::HouseNumber, 270, 12, false},
    {F::Town, 282, 30, false},
    {F::Province, 312, 2, false},
    {F::PostCode, 314, 8, false},
    {F::Country, 322, 20, false},
    {F::TaxCode, 342, 20, false},
    {F::VatNumber, 362, 20, false},
    {F::HomePhone, 382, 20, false},
    {F::OfficePhone, 402, 20, false},
    {F::Fax, 422, 20, false},
    {F::MobilePhone, 442, 20, false},
    {F::Email, 462, 50, false},
    {F::WebPage, 512, 200, false},
    {F::MaritalStatus, 712, 200, false},
    {F::FamilyStatus, 912, 800, true},
    {F::EducationTitle, 1712, 200, false},
    {F::MilitaryService, 1912, 200, false},
    {F::PublicRegisters, 2112, 200, false},
    {F::Associations, 2312, 200, false},
    {F::PensionCategory, 2512, 200, false},
    {F::Notes, 2712, 500, true},
    {F::ExamsPassed, 3212, 800, true},
    {F::PensionOffice, 4012, 60, false},
    {F::PensionCertificateNumber, 4072, 50, false},
    {F::ProfessionalQualifications, 4122, 300, false},
    {F::IdCardNumber, 4422, 50, false},
    {F::IdCardIssuer, 4472, 50, false},
    {F::IdCardIssueDate, 4522, 20, false},
    {F::IdCardExpiryDate, 4542, 20, false},
    {F::OtherDocTypeAndNumber, 4562, 200, false},
    {F::OtherDocIssuer, 4762, 50, false},
    {F::OtherDocIssueDate, 4812, 20, false},
    {F::OtherDocExpiryDate, 4832, 20, false},
    {F::DrivingLicenceNumber, 4852, 50, false},
    {F::DrivingLicenceIssuer, 4902, 50, false},
    {F::DrivingLicenceIssueDate, 4952, 20, false},
    {F::DrivingLicenceExpiryDate, 4972, 20, false},
    {F::CreditCardNumber, 4992, 30, false},
    {F::CreditCardType, 5022, 50, false},
    {F::CreditCardExpiry, 5072, 20, false},
    {F::AttachedFile, 5092, 250, false},
};

// The table must tile the record exactly, in order.
constexpr bool tiles()
{
    int at = 0;
    for (int i = 0; i < kArchiveFieldCount; ++i) {
        if (kFields[i].offset != at || int(kFields[i].field) != i)
            return false;
        at += kFields[i].width;
    }
    return at == kArchiveRecordLength;
}
static_assert(tiles(), "archive fields must tile the 5342-byte record");

} // namespace

const std::array<ArchiveFieldInfo, kArchiveFieldCount> &archiveFields()
{
    static const std::array<ArchiveFieldInfo, kArchiveFieldCount> table = [] {
        std::array<ArchiveFieldInfo, kArchiveFieldCount> t{};
        for (int i = 0; i < kArchiveFieldCount; ++i)
            t[i] = kFields[i];
        return t;
    }();
    return table;
}

const ArchiveFieldInfo &fieldInfo(ArchiveField f)
{
    return kFields[int(f)];
}

QByteArray storedField(const QString &text, int width, bool *ok)
{
    // Cut by characters before encoding: every Windows-1252 character is one
    // byte, and an unencodable one becomes one '?'.
    QByteArray b = toCp1252(trimBlanks(text), ok);
    if (b.size() > width)
        b.truncate(width);
    if (b.size() < width)
        b.append(QByteArray(width - b.size(), ' '));
    return b;
}

QString shownField(const QByteArray &bytes)
{
    return trimBlanks(fromCp1252(bytes));
}

ArchiveRecord::ArchiveRecord()
    : bytes_(kArchiveRecordLength, ' ')
{ }

ArchiveRecord ArchiveRecord::fromBytes(const QByteArray &bytes)
{
    ArchiveRecord r;
    if (bytes.size() == kArchiveRecordLength)
        r.bytes_ = bytes;
    return r;
}

QString ArchiveRecord::field(ArchiveField f) const
{
    const ArchiveFieldInfo &i = fieldInfo(f);
    return shownField(QByteArray::fromRawData(bytes_.constData() + i.offset, i.width));
}

bool ArchiveRecord::setField(ArchiveField f, const QString &text)
{
    const ArchiveFieldInfo &i = fieldInfo(f);
    bool ok = true;
    // A line break or a control character in a one-line field would break
    // every list and title that shows it; whatever the source, none is stored.
    const QByteArray b = storedField(i.multiLine ? text : oneLineText(text), i.width, &ok);
    bytes_.replace(i.offset, i.width, b);
    return ok;
}

bool ArchiveRecord::filled(ArchiveField f) const
{
    const ArchiveFieldInfo &i = fieldInfo(f);
    for (int k = 0; k < i.width; ++k)
        if (bytes_.at(i.offset + k) != ' ')
            return true;
    return false;
}

} // namespace zp
