// JSON output with a long array of bets in it, streamed: the bytes are the
// ones QJsonDocument::Compact gives for the whole object, but the bets are
// written as they are read, so memory does not depend on how many there are.
#pragma once

#include <QIODevice>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <vector>

namespace zorvandia {

// Writes `objeto` with the key `clave` set to the array of the bets (7 bytes a
// bet, each bet an array of its 7 values), compact, keys in the order
// QJsonObject keeps them, to the device. False on a failed write.
bool EscribirJsonConApuestas(QIODevice& destino, const QJsonObject& objeto, const QString& clave,
                             const std::vector<uint8_t>& apuestas);

}  // namespace zorvandia
