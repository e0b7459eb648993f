#include "print/ConfiguracionImpresion.h"

#include <QFile>
#include <QStringList>

#include "files/CarpetaPrograma.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString RutaConfiguracionImpresion() {
    const QString carpeta = CarpetaPrograma();
    return carpeta.isEmpty() ? QString()
                             : carpeta + u'/' + QString::fromUtf16(kNombreConfiguracionImpresion);
}

namespace {

bool LeerEntero(const QStringList& lineas, qsizetype indice, int32_t& valor) {
    if (indice >= lineas.size()) return false;
    bool ok = false;
    const int leido = lineas[indice].trimmed().toInt(&ok);
    if (ok) valor = leido;
    return ok;
}

}  // namespace

ConfiguracionImpresion LeerConfiguracionImpresion(const QString& ruta) {
    ConfiguracionImpresion config;
    QFile fichero(ruta);
    if (ruta.isEmpty() || !fichero.open(QIODevice::ReadOnly)) return config;
    // Three lines at most; a longer file is read no further.
    QStringList lineas;
    while (lineas.size() < 3 && !fichero.atEnd())
        lineas.append(QString::fromUtf8(fichero.readLine(256)).remove(u'\r').remove(u'\n'));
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
