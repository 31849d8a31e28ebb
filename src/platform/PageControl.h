/*
 * Declares a tab widget built with fixed tab sizes, with page adding and active-page access
 * forwarded to QTabWidget.
 */
#pragma once

#include <QTabWidget>

class TImageList;

// Tabbed pages with fixed-size tabs carrying pictures.
class TPageControl : public QTabWidget
{
    Q_OBJECT
public:
    TPageControl(int tabWidth, int tabHeight, QWidget *parent = nullptr);

    QWidget *AddPage(const QString &caption, const QPixmap &picture);
    void SetActivePage(QWidget *page) { setCurrentWidget(page); }
    QWidget *ActivePage() const { return currentWidget(); }
};
