// The start-up benchmark's baseline: a bare frameless Qt window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget fenetre(nullptr, Qt::Window | Qt::FramelessWindowHint);
    fenetre.setWindowTitle(QStringLiteral("Fenetre nue"));
    fenetre.resize(1256, 833);
    fenetre.show();
    return app.exec();
}
