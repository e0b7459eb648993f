// The targets a write must fail on without harm, for the tables of writers:
// an existing file on a full disk, /dev/full, a folder, a FIFO nobody reads
// and an existing file in a read-only folder. Each writer runs in a child
// process (so limits stay there) and must report the failure, leave the
// target as it was and leave no temporary file beside it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "tests/apoyo/AyudaPruebas.h"

namespace zorvandia::prueba {

struct DestinoFallido {
    const char* nombre;
    // Makes the target inside `carpeta`; returns its path.
    std::function<QString(const QTemporaryDir& carpeta)> preparar;
    // Run in the child before the write (limits, permissions); false when
    // the target cannot be made to fail here. May be empty.
    std::function<bool()> enHijo;
    // True when the target and its folder are as `preparar` left them.
    std::function<bool(const QString& ruta)> intacto;
};

inline constexpr char kContenidoAnterior[] = "contenido anterior";
// Every entry of a folder: FIFOs and links count ("System" to QDir).
inline constexpr QDir::Filters kTodo =
    QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;

// The old file holds its old bytes and is alone in its folder.
inline bool AnteriorIntacto(const QString& ruta) {
    const QFileInfo info(ruta);
    return Leer(ruta) == kContenidoAnterior &&
           QDir(info.path()).entryList(kTodo) == QStringList{info.fileName()};
}

inline bool TipoDeFichero(const QString& ruta, mode_t tipo) {
    struct stat st {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 && (st.st_mode & S_IFMT) == tipo;
}

inline std::vector<DestinoFallido> DestinosFallidos() {
    return {
        {"disco lleno",
         [](const QTemporaryDir& c) {
             return Escribir(c, QStringLiteral("destino.xml"), kContenidoAnterior);
         },
         [] {
             LimitarTamanoFicheros(8);
             return true;
         },
         AnteriorIntacto},
        // A link to /dev/full, so that every writer (the BASE one adds ".xml")
        // reaches the device.
        {"/dev/full",
         [](const QTemporaryDir& c) {
             const QString r = c.filePath(QStringLiteral("destino.xml"));
             ::symlink("/dev/full", QFile::encodeName(r).constData());
             return r;
         },
         {},
         [](const QString& r) {
             return TipoDeFichero(r, S_IFLNK) &&
                    QFileInfo(r).symLinkTarget() == QStringLiteral("/dev/full") &&
                    QDir(QFileInfo(r).path()).entryList(kTodo).size() == 1;
         }},
        {"carpeta",
         [](const QTemporaryDir& c) {
             QDir(c.path()).mkdir(QStringLiteral("destino.xml"));
             return c.filePath(QStringLiteral("destino.xml"));
         },
         {},
         [](const QString& r) { return TipoDeFichero(r, S_IFDIR) && QDir(r).isEmpty(kTodo); }},
        {"FIFO sin lector",
         [](const QTemporaryDir& c) {
             const QString r = c.filePath(QStringLiteral("destino.xml"));
             ::mkfifo(QFile::encodeName(r).constData(), 0600);
             return r;
         },
         {},
         [](const QString& r) {
             return TipoDeFichero(r, S_IFIFO) &&
                    QDir(QFileInfo(r).path()).entryList(kTodo).size() == 1;
         }},
        {"carpeta de solo lectura",
         [](const QTemporaryDir& c) {
             QDir(c.path()).mkdir(QStringLiteral("solo"));
             const QString r = Escribir(c, QStringLiteral("solo/destino.xml"), kContenidoAnterior);
             ::chmod(QFile::encodeName(c.filePath(QStringLiteral("solo"))).constData(), 0555);
             return r;
         },
         // Root ignores folder permissions: the child gives that power up.
         SinPrivilegiosDeFicheros, AnteriorIntacto},
    };
}

// A writer: writes to the path and returns whether it reported success; the
// reason of a failure (message boxes, standard error) goes to `detalle`.
using EscritorPrueba = std::function<bool(const QString& ruta, QString& detalle)>;

inline constexpr int kNoAplicable = 77;

// Runs the writer on the target in a child process. Empty when the writer
// reported the failure with a reason and left no trace; kNoAplicable's text
// starts with "SKIPPED"; anything else tells what went wrong.
inline QString ProbarDestinoFallido(const DestinoFallido& d, const EscritorPrueba& escribir) {
    QTemporaryDir carpeta;
    const QString ruta = d.preparar(carpeta);
    const int codigo = EnProcesoHijo([&] {
        ::alarm(120);  // a writer that hangs ends the child instead of the test run
        if (d.enHijo && !d.enHijo()) return kNoAplicable;
        QString detalle;
        if (escribir(ruta, detalle)) return 1;
        return detalle.trimmed().isEmpty() ? 2 : 0;
    });
    const bool intacto = d.intacto(ruta);
    // The read-only folder becomes writable again so that it can be removed.
    ::chmod(QFile::encodeName(carpeta.filePath(QStringLiteral("solo"))).constData(), 0755);
    if (codigo == kNoAplicable)
        return QStringLiteral("SKIPPED: this process cannot give up root's file permissions");
    QString fallo;
    if (codigo == 1) fallo = QStringLiteral("success reported; ");
    if (codigo == 2) fallo = QStringLiteral("failure without a reason; ");
    if (codigo < 0) fallo = QStringLiteral("the writer died or hung; ");
    if (!intacto) fallo += QStringLiteral("the target changed or a file was left");
    return fallo;
}

}  // namespace zorvandia::prueba
