#include "application.h"
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);

    Program program;
    program.start();
    return QApplication::exec();
}
