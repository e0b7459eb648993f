// A fixed block of output bytes in front of a device: text is built in the
// block and written when it fills, so writing a long listing costs one block
// of memory whatever its length. Every write is checked.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <cstring>
#include <string_view>

#include "files/EscrituraSegura.h"

namespace zorvandia {

class SalidaEnBloques {
  public:
    // `reserva`: the most bytes one piece may need (see Pedir).
    explicit SalidaEnBloques(QIODevice& destino, qsizetype reserva = 64)
        : destino_(destino), bloque_(kBloque + reserva, Qt::Uninitialized), p_(bloque_.data()) {}

    // Room for up to `reserva` bytes at the end of the block; the caller
    // writes them and passes the new end to Avanzar.
    char* Pedir() { return p_; }
    // The block ends at `fin` now; written out when it is full. False once a
    // write failed.
    bool Avanzar(char* fin) {
        p_ = fin;
        return p_ - bloque_.data() < kBloque || Vaciar();
    }
    bool Agregar(std::string_view texto) {
        if (p_ - bloque_.data() + static_cast<qsizetype>(texto.size()) > bloque_.size() &&
            !Vaciar())
            return false;
        if (static_cast<qsizetype>(texto.size()) >= kBloque)
            return EscribirTodo(destino_, QByteArray::fromRawData(texto.data(), texto.size()));
        std::memcpy(p_, texto.data(), texto.size());
        return Avanzar(p_ + texto.size());
    }
    // Writes what the block holds; false on a failed write.
    bool Vaciar() {
        const qsizetype n = p_ - bloque_.data();
        p_ = bloque_.data();
        return ok_ = ok_ && (n == 0 || EscribirTodo(destino_, QByteArray::fromRawData(p_, n)));
    }

    static constexpr qsizetype kBloque = 256 * 1024;

  private:
    QIODevice& destino_;
    QByteArray bloque_;
    char* p_;
    bool ok_ = true;
};

}  // namespace zorvandia
