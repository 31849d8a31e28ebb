#pragma once

#include <QLineEdit>

// A one-line edit; with upper-case mode on, every letter entered becomes a capital.
class TEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEdit(const QString &text = QString(), QWidget *parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString &value) { setText(value); }
    void SetUpperCase(bool on);
    void SetColors(const QColor &background, const QColor &textColor);

private:
    bool m_upperCase = false;
};
