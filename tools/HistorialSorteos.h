// Reading a file of past draws for the back-test: text, one draw a line,
// "date,n1,n2,n3,n4,n5,s1,s2" with commas or semicolons. The date is free text
// kept for display; numbers are 5 different values of 1..50 and stars 2
// different values of 1..12 (twelve stars have been drawn since 2016; star 12
// matches no bet); every number field is a whole number and nothing else. A
// first line that fails as a draw and whose number fields are not all whole
// numbers is a header and is skipped; blank lines are skipped; any other bad
// line refuses the file with its line number. The file is read line by line
// through the bounded line reader, so an endless or huge file is refused
// without filling the memory.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/Idioma.h"
#include "core/Juego.h"

namespace zorvandia {

inline constexpr int kMaxEstrellaSorteo = 12;

// One draw as it is shown.
struct Sorteo {
    QString fecha;
    std::array<uint8_t, kAnchoApuesta> numeros{};  // as written in the file
    std::array<uint8_t, kEstrellasApuesta> estrellas{};
};

// The draws of a file held compactly, eighteen bytes a draw: a row of final
// bets (the numbers, then the stars, as written) and the bytes of its date,
// inside the draw's record when they fit (a date as "2024-01-02"), else in
// one shared block. Records are kept in blocks that never move, so that the
// table grows without copying itself.
class TablaSorteos {
  public:
    static constexpr size_t kAncho = kAnchoApuestaFinal;

    TablaSorteos() = default;
    // A list written out (tests, examples).
    TablaSorteos(const std::vector<Sorteo>& sorteos);  // NOLINT: implicit on purpose

    void Anadir(std::string_view fecha, const std::array<uint8_t, kAncho>& combinacion);
    void Vaciar();

    size_t size() const { return registros_.size(); }
    bool empty() const { return registros_.empty(); }
    // Draw i's five numbers then two stars.
    const uint8_t* Combinacion(size_t i) const { return registros_[i].combinacion.data(); }
    QString Fecha(size_t i) const;
    Sorteo operator[](size_t i) const;

  private:
    static constexpr size_t kFechaDentro = 10;
    static constexpr uint8_t kFechaFuera = 0xFF;  // `fecha` holds where in fechasLargas_
    struct Registro {
        std::array<uint8_t, kAncho> combinacion;
        uint8_t largo;  // bytes of the date held in `fecha`, or kFechaFuera
        std::array<char, kFechaDentro> fecha;
    };
    std::deque<Registro> registros_;
    std::string fechasLargas_;  // the dates longer than kFechaDentro, one after another
};

struct LecturaSorteos {
    TablaSorteos sorteos;
    int32_t lineaError = 0;  // 1-based line of the first bad line, 0 when none
    QString error;           // empty when the file was read whole
};

// Reads the file at `ruta` (UTF-8, optional byte-order mark, CR LF, LF or CR
// line ends). An unreadable file (a FIFO nobody writes to included) is an
// error on line 0. Error texts are in the given language; the values they
// echo are made readable.
LecturaSorteos LeerSorteos(const QString& ruta, Idioma idioma);

}  // namespace zorvandia
