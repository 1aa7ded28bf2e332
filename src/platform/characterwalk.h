#pragma once
// Text one character at a time: a surrogate pair (an emoji) is one character.
#include <QString>

namespace zp {

// How many units the character at `i` takes: 2 for a surrogate pair, else 1.
qsizetype characterLength(const QString &text, qsizetype i);
// The character at `i`, a surrogate pair taken whole.
QString characterAt(const QString &text, qsizetype i);
// The code point of one character as characterAt gives it.
char32_t codeOf(const QString &c);

// The characters of a text in order, each as characterAt gives it:
// for (const QString &c : Characters(text)).
class Characters
{
public:
    class Iterator
    {
    public:
        Iterator(const QString &text, qsizetype at)
            : text_(&text)
            , at_(at)
        { }
        QString operator*() const { return characterAt(*text_, at_); }
        Iterator &operator++()
        {
            at_ += characterLength(*text_, at_);
            return *this;
        }
        bool operator!=(const Iterator &other) const { return at_ != other.at_; }

    private:
        const QString *text_;
        qsizetype at_;
    };

    // A copy, which costs a count, so that a temporary text outlives the walk.
    explicit Characters(const QString &text)
        : text_(text)
    { }
    Iterator begin() const { return Iterator(text_, 0); }
    Iterator end() const { return Iterator(text_, text_.size()); }

private:
    QString text_;
};

} // namespace zp
