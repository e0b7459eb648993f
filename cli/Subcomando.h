// What every subcommand declares about itself: its name, its words, a line
// for the command list, its description, its option table and how it runs.
// The dispatcher, the help texts, the man page and the completion script are
// made from these declarations.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "cli/Contexto.h"
#include "cli/Opciones.h"

namespace zorvandia::cli {

struct Subcomando {
    QString nombre;          // "calc"
    QStringList palabras;    // the words that may follow the name ("summary", "eliminated")
    QString sinopsis;        // the required part of the usage line
    Traducible resumen;      // one line in the command list
    Traducible descripcion;  // the paragraph of --help and of the man page
    // The subcommand's own options, bound to scratch values: for the help,
    // the man page and the completion.
    std::function<TablaOpciones()> tabla;
    // Runs on the arguments after the name; returns the exit code.
    std::function<int(const QStringList& args, Contexto& contexto)> ejecutar;
};

// Every subcommand, in the order of the command list.
const std::vector<Subcomando>& Subcomandos();
const Subcomando* BuscarSubcomando(const QString& nombre);

// Reads the arguments against the subcommand's table plus the common options.
// nullopt: run on. Otherwise the exit code to stop with: 0 after printing the
// help (--help), 2 after printing the error.
std::optional<int> Leer(const QStringList& args, TablaOpciones tabla, Contexto& contexto);

// The subcommand's word (args[0] when it is not an option), removed from args.
QString TomarPalabra(QStringList& args);

// The arguments with the common options written before the command
// ("--lang en calc ...") moved after it, in their order, so that they read as
// the command's own; the command's name first. Empty when only common
// options are given.
QStringList ComunesDetras(const QStringList& args);

// The whole program: the arguments after the program's name. Checks that
// stdout took everything written (a full disk is a failure, exit 1).
int EjecutarPrograma(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace zorvandia::cli
