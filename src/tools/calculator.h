#pragma once
// The tax-code calculator: the person's data laid over a picture of the
// plastic card, "Calcola" for the code with the postal code and prefix of
// the place of birth, copy, clear, import from the archive, the printed card.
#include "import/importwrites.h"
#include "tools/toolwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace zp {

class Printer;
class PictureButton;

// Every code a place of birth may stand under: today's provinces
// (provinceCodes()) and every province the municipality register filed a
// municipality under on any day (OT, CI, FU, PL, ZA...), in alphabetical
// order.
QStringList birthProvinceCodes();

class TaxCodeCalculator : public ToolWindow
{
    Q_OBJECT
public:
    explicit TaxCodeCalculator(QWidget *parent = nullptr);

    void calculate();   // "Calcola"
    void printCard();   // "Stampa"
    void clearFields(); // the blank sheet
    void copyCode();
    void importFromArchive();
    // What the import writes: surname, given name and place of birth.
    static ImportWrites importWrites();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The window's parts, built in this order (it is the order of the
    // controls on the surface and so the tab order's base).
    QWidget *buildSurface();
    void buildHeader(QWidget *pic);
    void buildCard(QWidget *pic);
    void buildBoxes(QWidget *pic);
    void buildCommands(QWidget *pic);
    void buildHiddenParts(QWidget *pic);
    void fillLists();
    void setUpKeys();
    void setUpTypingRules();
    void connectCommands();

    void resetCode();
    void showCode(const QString &code); // empty: no code
    void fieldEdited(QLineEdit *edit, const std::function<bool(QChar)> &typedOk, const QString &refusal);

    QLineEdit *surnameBox_ = nullptr, *givenNameBox_ = nullptr, *placeBox_ = nullptr, *yearBox_ = nullptr;
    QComboBox *sexBox_ = nullptr, *provinceBox_ = nullptr, *dayBox_ = nullptr, *monthBox_ = nullptr;
    QString code_; // the code on the card; empty while there is none
    QLabel *codeLabel_ = nullptr, *sentenceLabel_ = nullptr, *dayPartLabel_ = nullptr, *emblem_ = nullptr;
    QPushButton *computeButton_ = nullptr, *printButton_ = nullptr, *closeButton_ = nullptr;
    PictureButton *importButton_ = nullptr, *helpButton_ = nullptr, *clearButton_ = nullptr, *copyButton_ = nullptr;
};

// The card itself on a printer whose scale is set here (centimetres): the
// rectangle, the emblem, the code and the five rows, the sentence.
struct TaxCodeCard {
    QString code, surname, givenName, place, date, sex, sentence;
    QImage emblem;
};
void printTaxCodeCard(Printer &printer, const TaxCodeCard &card);

} // namespace zp
