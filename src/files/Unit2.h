#pragma once

#include <QWidget>

class TLabel;
class TPanel;
class TRichEdit;
class TSpeedButton;

// The definitions window: a second, movable editor for the clue text.
class TForm2 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    using TObject = QObject;

    TRichEdit *Memo = nullptr;
    TPanel *PanQ = nullptr;
    TSpeedButton *BB3 = nullptr;
    TSpeedButton *BDE1 = nullptr;
    TLabel *Label4 = nullptr;

    void BB3Click(TObject *Sender);
    void FormMouseDown(TObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void BDE1MouseDown(TObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void TableEvenements();

    // Centred on the desktop the first time only; afterwards shown where it was left.
    bool m_placee = false;
};

extern TForm2 *Form2;

// The definitions window, made the first time it is shown: the start-up does not wait for a window
// it does not show. Until then Form2 is null, and what would be given to its editor is given to it
// when it is shown.
TForm2 *FenetreDefinitions();
