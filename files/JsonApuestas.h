// JSON output with a long array of bets in it, streamed: the bytes are the
// ones QJsonDocument::Compact gives for the whole object, but the bets are
// written as they are read, so memory does not depend on how many there are.
#pragma once

#include <QIODevice>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace zorvandia {

class SalidaEnBloques;

// The value that marks, inside an object given to EscribirJsonConHueco, the
// one place (at any depth) where the streamed array goes.
QJsonValue HuecoJson();

// Writes `objeto` compact, as QJsonDocument::Compact does, with the member
// holding HuecoJson() written as an array: `[`, what `elementos` writes (the
// elements with their commas), `]`. False on a failed write.
bool EscribirJsonConHueco(QIODevice& destino, const QJsonObject& objeto,
                          const std::function<bool(SalidaEnBloques&)>& elementos);

// Writes `objeto` with the key `clave` set to the array of the bets (7 bytes a
// bet, each bet an array of its 7 values), compact, keys in the order
// QJsonObject keeps them, to the device. False on a failed write.
bool EscribirJsonConApuestas(QIODevice& destino, const QJsonObject& objeto, const QString& clave,
                             const std::vector<uint8_t>& apuestas);

}  // namespace zorvandia
