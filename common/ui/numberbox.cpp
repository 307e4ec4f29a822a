/*
 * Limits a line edit to numbers in a range and reads them back. acceptNumbers puts a
 * NumberValidator on the box; numberIn takes the limits from it and calls readNumber, which runs
 * the same validate, so typing and reading keep one rule.
 */
#include "common/ui/numberbox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

namespace dovrin::ui {

namespace {

class NumberValidator : public QValidator {
public:
    NumberValidator(double min, double max, int decimals, QObject *parent)
        : QValidator(parent), m_min(min), m_max(max), m_decimals(decimals)
    { }

    State validate(QString &input, int &) const override
    {
        const QString text = input.trimmed();
        if (text.isEmpty())
            return Intermediate;
        const QString sign = m_min < 0 ? u"-?"_qs : QString();
        const QString fraction = m_decimals > 0 ? u"([.,]\\d{0,%1})?"_qs.arg(m_decimals) : QString();
        const QRegularExpression shape(u"^"_qs + sign + u"\\d*"_qs + fraction + u"$"_qs);
        if (!shape.match(text).hasMatch())
            return Invalid;
        bool ok = false;
        const double value = QString(text).replace(u',', u'.').toDouble(&ok);
        if (!ok)
            return Intermediate; // "-" or "3." on the way to a number
        // For 10 to 50, "60" is refused, while "5" stays Intermediate because it can still become
        // "50".
        if (value > m_max || (value < 0 && value < m_min))
            return Invalid; // more digits only take it further out
        return value < m_min ? Intermediate : Acceptable;
    }

    double m_min, m_max;
    int m_decimals;
};

} // namespace

void acceptNumbers(QLineEdit *box, double min, double max, int decimals)
{
    // The box is the validator's parent and deletes it; setValidator alone takes no ownership.
    box->setValidator(new NumberValidator(min, max, decimals, box));
}

std::optional<double> readNumber(const QString &text, double min, double max, int decimals)
{
    NumberValidator check(min, max, decimals, nullptr);
    QString copy = text;
    int at = 0;
    if (check.validate(copy, at) != QValidator::Acceptable)
        return std::nullopt;
    return QString(text.trimmed()).replace(u',', u'.').toDouble();
}

std::optional<double> numberIn(const QLineEdit *box)
{
    // A box without this validator, or with none, gives no number.
    const auto *check = dynamic_cast<const NumberValidator *>(box->validator());
    if (!check)
        return std::nullopt;
    return readNumber(box->text(), check->m_min, check->m_max, check->m_decimals);
}

} // namespace dovrin::ui
