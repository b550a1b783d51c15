#include <QApplication>
#include <QMainWindow>

#include "BuildInfo.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(tovrin::BuildInfo::ProgramName.data(),
                                            qsizetype(tovrin::BuildInfo::ProgramName.size())));
    window.resize(1200, 700);
    window.show();
    return app.exec();
}
