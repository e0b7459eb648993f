// `zorvandia-cli print`: prints a bet file as lottery slips (one page a slip)
// or the summary page, to an A4 PDF file whose page origin is the paper's
// top-left corner, or to a system printer queue. Runs the print window's logic.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <memory>

namespace zorvandia::cli {

// Runs the command on the arguments after "print". Needs a QGuiApplication.
int EjecutarPrint(const QStringList& args, QTextStream& out, QTextStream& err);

// The program's application: for "print" the one that drawing needs
// (offscreen when there is no display), a core application otherwise.
std::unique_ptr<QCoreApplication> Aplicacion(int& argc, char** argv);

QString AyudaPrint();

}  // namespace zorvandia::cli
