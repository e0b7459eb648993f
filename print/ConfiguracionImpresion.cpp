#include "print/ConfiguracionImpresion.h"

#include <QFile>
#include <QStringList>

#include "files/AperturaLectura.h"
#include "files/CarpetaPrograma.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString RutaConfiguracionImpresion() {
    const QString carpeta = CarpetaPrograma();
    return carpeta.isEmpty() ? QString()
                             : carpeta + u'/' + QString::fromUtf16(kNombreConfiguracionImpresion);
}

namespace {

// Three short lines fit in far fewer bytes; nothing past these is read.
constexpr qint64 kBytesConfiguracion = 1024;

// A line holding a whole number and nothing else (blanks around it, a minus
// sign before it): a NUL byte or any other character makes it damaged.
bool LeerEntero(const QList<QByteArray>& lineas, qsizetype indice, int32_t& valor) {
    if (indice >= lineas.size()) return false;
    const QByteArray linea = lineas[indice].trimmed();
    const qsizetype cifras = linea.startsWith('-') ? 1 : 0;
    if (linea.size() == cifras) return false;
    for (qsizetype i = cifras; i < linea.size(); ++i)
        if (linea[i] < '0' || linea[i] > '9') return false;
    bool ok = false;
    const int leido = linea.toInt(&ok);
    if (ok) valor = leido;
    return ok;
}

// The first lines of the file (CR LF or LF line ends); none when a CR stands
// alone, which only a damaged file holds.
QList<QByteArray> Lineas(QByteArray bytes) {
    for (qsizetype i = bytes.indexOf('\r'); i >= 0; i = bytes.indexOf('\r', i + 1))
        if (i + 1 < bytes.size() && bytes[i + 1] != '\n') return {};
    bytes.replace("\r\n", "\n");
    return bytes.split('\n');
}

}  // namespace

ConfiguracionImpresion LeerConfiguracionImpresion(const QString& ruta) {
    ConfiguracionImpresion config;
    QFile fichero(ruta);
    QString motivo;
    if (ruta.isEmpty() || !AbrirLectura(fichero, motivo)) return config;
    const QList<QByteArray> lineas = Lineas(fichero.read(kBytesConfiguracion));
    fichero.close();

    int32_t orientacion = 0;
    if (!LeerEntero(lineas, 0, config.MargenSuperior)) return config;
    if (!LeerEntero(lineas, 1, config.MargenIzquierdo)) return config;
    if (LeerEntero(lineas, 2, orientacion) &&
        (orientacion == kOrientacionHorizontal || orientacion == kOrientacionVertical))
        config.OrientacionImpresion = static_cast<int16_t>(orientacion);
    return config;
}

bool GuardarConfiguracionImpresion(const QString& ruta, const ConfiguracionImpresion& config,
                                   QString& error) {
    if (ruta.isEmpty()) {
        error = u"the program's folder is not available"_s;
        return false;
    }
    const QString texto = QString::number(config.MargenSuperior) + u"\r\n"_s +
                          QString::number(config.MargenIzquierdo) + u"\r\n"_s +
                          QString::number(config.OrientacionImpresion) + u"\r\n"_s;
    return EscribirTexto(ruta, texto, error);
}

}  // namespace zorvandia
