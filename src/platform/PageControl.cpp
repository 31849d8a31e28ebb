/*
 * Builds a tab widget whose tab size is fixed by a style sheet, and adds one empty page per call,
 * returned for filling.
 */
#include "PageControl.h"

#include <QTabBar>

TPageControl::TPageControl(int tabWidth, int tabHeight, QWidget *parent)
    : QTabWidget(parent)
{
    setDocumentMode(false);
    tabBar()->setExpanding(false);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; height: %2px; padding: 0px; }")
                      .arg(tabWidth - 4)
                      .arg(tabHeight));
    setIconSize(QSize(20, 16));
}

QWidget *TPageControl::AddPage(const QString &caption, const QPixmap &picture)
{
    auto *page = new QWidget(this);
    addTab(page, QIcon(picture), caption);
    return page;
}
