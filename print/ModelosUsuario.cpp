/*
 * Lists and reads the user's slip-model JSON files, and resolves a model name to a built-in model
 * or a user file. LeerPlantillasUsuario walks the folder's *.json files in name order. It refuses
 * bad or built-in names, reads the rest and collects one message per refusal. ModelosDisponibles
 * puts the built-ins ahead of the loaded models. ExisteModelo and BuscarModelo both go through
 * RutaModelo, so a name becomes a path only after passing NombreValido and EsIncorporado.
 */
#include "print/ModelosUsuario.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/CarpetaPrograma.h"
#include "print/LecturaPlantilla.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// The anchored pattern admits only ASCII letters, digits, '-' and '_', 1 to 32 of them, so no '/'
// or '.' can reach a path. "mi_modelo" passes; "../x" and "" fail.
bool NombreValido(const QString& id) {
    static const QRegularExpression patron(u"^[A-Za-z0-9_-]{1,32}$"_s);
    return patron.match(id).hasMatch();
}

// User files with these names are refused, so a user file can never take the place of a built-in
// model.
bool EsIncorporado(const QString& id) {
    return id == u"820"_s || id == u"830"_s;
}

}  // namespace

// Without the empty check, an empty program folder would give "/modelos" at the filesystem root.
QString CarpetaPlantillas() {
    const QString carpeta = CarpetaPrograma();
    return carpeta.isEmpty() ? QString() : carpeta + u"/modelos"_s;
}

PlantillasUsuario LeerPlantillasUsuario(const QString& carpeta, Idioma idioma) {
    PlantillasUsuario r;
    // No folder means no user models and no messages.
    if (carpeta.isEmpty()) return r;
    // QDir::Name sorts the list, so the limit below always keeps the alphabetically first files.
    // QDir::System also lets non-regular entries through to the reader.
    const QFileInfoList ficheros =
        QDir(carpeta).entryInfoList({u"*.json"_s}, QDir::Files | QDir::System, QDir::Name);
    for (qsizetype k = 0; k < ficheros.size(); ++k) {
        const QFileInfo& info = ficheros[k];
        // Index kMaxPlantillasUsuario is the 51st file: one message is added and reading stops.
        // With exactly 50 files there is no message.
        if (k == kMaxPlantillasUsuario) {
            r.errores << En(idioma)
                             .translate(
                                 "ModelosUsuario",
                                 "Hay más de %1 modelos de boleto en «%2»; el resto no se lee.")
                             .arg(kMaxPlantillasUsuario)
                             .arg(ValorLegible(carpeta, 200));
            break;
        }
        // completeBaseName drops only the last suffix, so "a.b.json" gives "a.b", which fails
        // NombreValido because of the dot.
        const QString id = info.completeBaseName();
        if (!NombreValido(id) || EsIncorporado(id)) {
            r.errores << EnFicheroPlantilla(
                info.filePath(),
                En(idioma).translate(
                    "ModelosUsuario",
                    "el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo "
                    "incorporado (820, 830)"),
                idioma);
            continue;
        }
        // On failure LeerFicheroPlantilla leaves its reason in error. Each bad file adds one
        // message and the loop goes on.
        QString error;
        if (auto p = LeerFicheroPlantilla(info.filePath(), idioma, error))
            r.plantillas.push_back(std::make_shared<const PlantillaBoleto>(std::move(*p)));
        else
            r.errores << error;
    }
    return r;
}

std::vector<ModeloImpreso> ModelosDisponibles(const PlantillasUsuario& usuario) {
    std::vector<ModeloImpreso> modelos{ModeloBoleto::Sorteo820, ModeloBoleto::MartesViernes830};
    for (const RefPlantilla& p : usuario.plantillas) modelos.emplace_back(p);
    return modelos;
}

namespace {

// The file of a user's model: only a plain name, never a path.
QString RutaModelo(const QString& id, const QString& carpeta) {
    // An empty result covers a bad name, a built-in id or no folder, and callers treat it as "no
    // such file".
    if (!NombreValido(id) || EsIncorporado(id) || carpeta.isEmpty()) return {};
    return carpeta + u'/' + id + u".json"_s;
}

}  // namespace

// Built-in ids exist even without a folder. A user file only has to exist; it is not read here.
bool ExisteModelo(const QString& id, const QString& carpeta) {
    const QString ruta = RutaModelo(id, carpeta);
    return EsIncorporado(id) || (!ruta.isEmpty() && QFileInfo::exists(ruta));
}

std::optional<ModeloImpreso> BuscarModelo(const QString& id, const QString& carpeta, Idioma idioma,
                                          QString& error) {
    if (id == u"820"_s) return ModeloImpreso(ModeloBoleto::Sorteo820);
    if (id == u"830"_s) return ModeloImpreso(ModeloBoleto::MartesViernes830);
    if (!ExisteModelo(id, carpeta)) {
        error = En(idioma)
                    .translate("ModelosUsuario", "no hay ningún modelo de boleto llamado %1")
                    .arg(ValorLegible(id));
        return std::nullopt;
    }
    // This path is never empty, because ExisteModelo succeeded for a non-built-in id. The file is
    // read again on each call.
    auto plantilla = LeerFicheroPlantilla(RutaModelo(id, carpeta), idioma, error);
    if (!plantilla) return std::nullopt;
    return ModeloImpreso(std::make_shared<const PlantillaBoleto>(std::move(*plantilla)));
}

}  // namespace zorvandia
