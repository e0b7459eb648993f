/*
 * Guards and reads the program's QSettings files. Before anything reads a setting, each file
 * QSettings would consult is checked with stat; one that is not a regular file, or is over the
 * size limit, is renamed aside, or, if the rename fails, that scope is redirected to a temporary
 * folder for the rest of the run. Saved integers are read with range checks, and a bad value gets
 * one stderr note per key. Every note is worded in the language last given to FijarIdiomaAvisos,
 * so that call must come before the notes it should affect.
 */
#include "core/Ajustes.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// The language is atomic because notes may be produced on any thread while it is being set.
std::atomic<Idioma> g_idiomaAvisos{Idioma::Espanol};

QString NombrePrograma() {
    const QStringList args = QCoreApplication::arguments();
    // When the argument list is empty, notes fall back to a fixed program name.
    return args.isEmpty() ? u"zorvandia"_s : QFileInfo(args.first()).fileName();
}

void Escribir(const QString& texto) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(NombrePrograma()), qPrintable(texto));
}

// The files QSettings reads for this application, the user's first: in each
// configuration folder, ORG/APP.conf, then ORG.conf.
struct FicheroAjustes {
    QString ruta;
    QSettings::Scope ambito;
};

// The user's folder comes first as UserScope and every later folder as SystemScope. In each folder
// the application file comes before the organisation file, and the application file is skipped
// when no application name is set. An empty organisation takes the name QSettings falls back to,
// so two folders give up to four paths.
std::vector<FicheroAjustes> FicherosAjustes() {
    QString org = QCoreApplication::organizationName();
    if (org.isEmpty()) org = u"Unknown Organization"_s;
    const QString app = QCoreApplication::applicationName();
    std::vector<FicheroAjustes> ficheros;
    const QStringList carpetas =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (qsizetype i = 0; i < carpetas.size(); ++i) {
        const auto ambito = i == 0 ? QSettings::UserScope : QSettings::SystemScope;
        if (!app.isEmpty())
            ficheros.push_back({carpetas[i] + u'/' + org + u'/' + app + u".conf"_s, ambito});
        ficheros.push_back({carpetas[i] + u'/' + org + u".conf"_s, ambito});
    }
    return ficheros;
}

// Why the file cannot be read as settings; empty when it can (or is absent).
// stat() follows links and never opens the file, so a FIFO does not block.
QString Dano(const QString& ruta) {
    struct stat st {};
    // A file that is absent or cannot be stat'ed has nothing to set aside.
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0) return {};
    if (!S_ISREG(st.st_mode))
        return En(g_idiomaAvisos.load()).translate("Ajustes", "no es un fichero normal");
    // Exactly 1 MiB still passes; one byte more is set aside.
    if (st.st_size > kTamanoMaximoAjustes)
        return En(g_idiomaAvisos.load()).translate("Ajustes", "pasa de 1 MiB");
    return {};
}

// A private empty folder for the settings of one scope in this run.
QString CarpetaPrivada(QSettings::Scope ambito) {
    // The folder is created on the first call and shared by both scopes in separate subfolders, so
    // everything saved in it is lost when the run ends.
    static QTemporaryDir carpeta;
    const QString ruta =
        carpeta.filePath(ambito == QSettings::UserScope ? u"usuario"_s : u"sistema"_s);
    QDir().mkpath(ruta);
    return ruta;
}

QString Apartar(const FicheroAjustes& f, const QString& dano) {
    // rename() replaces any older ".damaged" file at the same path.
    const QString destino = f.ruta + u".damaged"_s;
    const QString legible = ValorLegible(f.ruta, 200);
    const QString inicio =
        En(g_idiomaAvisos.load()).translate("Ajustes", "el fichero de ajustes ") + legible + u' ' +
        dano;
    if (::rename(QFile::encodeName(f.ruta).constData(), QFile::encodeName(destino).constData()) ==
        0)
        return inicio + En(g_idiomaAvisos.load()).translate("Ajustes", ": apartado como ") +
               ValorLegible(destino, 200) +
               En(g_idiomaAvisos.load()).translate("Ajustes", "; se usan los valores por defecto");
    // errno is read straight after the failed rename, before setPath and mkpath can change it.
    const QString motivo = QString::fromLocal8Bit(std::strerror(errno));
    // Redirecting both formats for this scope means QSettings objects created afterwards neither
    // read the damaged file nor write next to it.
    for (const auto formato : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(formato, f.ambito, CarpetaPrivada(f.ambito));
    return inicio + En(g_idiomaAvisos.load()).translate("Ajustes", " y no se puede apartar (") +
           motivo +
           En(g_idiomaAvisos.load())
               .translate("Ajustes",
                          "): se usan los valores por defecto y los ajustes de esta ejecución no "
                          "se guardan");
}

}  // namespace

void FijarIdiomaAvisos(Idioma idioma) {
    g_idiomaAvisos.store(idioma);
}

// Returns one note per file that was set aside or redirected, and an empty vector when none was.
std::vector<QString> ProtegerFicheroAjustes() {
    std::vector<QString> avisos;
    for (const FicheroAjustes& f : FicherosAjustes()) {
        const QString dano = Dano(f.ruta);
        if (dano.isEmpty()) continue;
        avisos.push_back(Apartar(f, dano));
        Escribir(avisos.back());
    }
    return avisos;
}

void AvisarUnaVez(const QString& clave, const QString& texto) {
    static QMutex cerrojo;
    static QSet<QString> avisadas;
    const QMutexLocker bloqueo(&cerrojo);
    // The key is recorded under the lock, so concurrent callers print at most once per key and the
    // texts of later calls are dropped.
    if (avisadas.contains(clave)) return;
    avisadas.insert(clave);
    Escribir(texto);
}

std::optional<int64_t> EnteroGuardado(const QString& clave, int64_t minimo, int64_t maximo) {
    const QVariant valor = QSettings().value(clave);
    if (!valor.isValid()) return std::nullopt;
    bool ok = false;
    // The stored value is read as trimmed text, so " 3 " is accepted. With the range 1..5, "7" or
    // "3.0" gives a note and no value.
    const qlonglong n = valor.toString().trimmed().toLongLong(&ok);
    if (ok && n >= minimo && n <= maximo) return n;
    AvisarUnaVez(
        clave, En(g_idiomaAvisos.load()).translate("Ajustes", "se ignora el ajuste ") + clave +
                   u'=' + ValorLegible(valor.toString()) +
                   En(g_idiomaAvisos.load())
                       .translate("Ajustes",
                                  ": no es un número entero de %1..%2; se usa el valor por defecto")
                       .arg(minimo)
                       .arg(maximo));
    return std::nullopt;
}

Idioma IdiomaGuardado() {
    const auto n = EnteroGuardado(QString::fromUtf16(kClaveIdioma), NumeroIdioma(kIdiomas.front()),
                                  NumeroIdioma(kIdiomas.back()));
    // A number in range that still names no language falls back to Spanish.
    return n ? IdiomaDeNumero(static_cast<int>(*n)).value_or(Idioma::Espanol) : Idioma::Espanol;
}

void GuardarIdioma(Idioma idioma) {
    QSettings().setValue(QString::fromUtf16(kClaveIdioma), NumeroIdioma(idioma));
}

}  // namespace zorvandia
