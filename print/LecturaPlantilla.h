// Reading slip models: the strict JSON format of docs/slip-model.md, bounded
// in size, counts and ranges, and the folder of the user's models in the
// program's folder. A bad file is refused whole with a message that names the
// file and the fault; no half model is ever returned.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "print/PlantillaBoleto.h"

namespace zorvandia {

inline constexpr qint64 kMaxBytesPlantilla = 64 * 1024;
inline constexpr int kMaxPlantillasUsuario = 50;

// A model from the bytes of a file: the model, or empty with the fault in
// `error` (in the language, without the file's name).
std::optional<PlantillaBoleto> LeerPlantilla(const QByteArray& bytes, const QString& id,
                                             Idioma idioma, QString& error);

// A model from the file at `ruta` (at most kMaxBytesPlantilla bytes), its id
// the file's name without ".json"; empty with the message naming the file and
// the fault in `error`.
std::optional<PlantillaBoleto> LeerFicheroPlantilla(const QString& ruta, Idioma idioma,
                                                    QString& error);

// The folder of the user's models: "modelos" in the program's folder (not
// created here).
QString CarpetaPlantillas();

// What the folder holds: the good models sorted by id, and one message for
// each refused file.
struct PlantillasUsuario {
    std::vector<RefPlantilla> plantillas;
    QStringList errores;
};

// The *.json files of `carpeta` (at most kMaxPlantillasUsuario of them). A
// file whose name is not 1 to 32 letters, digits, "-" or "_", or is the name
// of a built-in model, is refused.
PlantillasUsuario LeerPlantillasUsuario(const QString& carpeta, Idioma idioma);

// The built-in models, then the user's good ones.
std::vector<ModeloImpreso> ModelosDisponibles(const PlantillasUsuario& usuario);

// Whether `id` names a built-in model or a file of the user's folder (good
// or bad: reading it says).
bool ExisteModelo(const QString& id, const QString& carpeta);

// The model whose id is `id` among the built-in ones and the user's folder:
// empty with the reason in `error` when there is none or its file is bad.
std::optional<ModeloImpreso> BuscarModelo(const QString& id, const QString& carpeta, Idioma idioma,
                                          QString& error);

}  // namespace zorvandia
