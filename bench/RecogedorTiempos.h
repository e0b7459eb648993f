// A console reporter of Google Benchmark that also remembers each benchmark's
// real and processor time per iteration, in seconds, so a program can print
// ratios between benchmarks measured in the same run (on processor time too:
// the machine may be shared).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace zorvandia {

class RecogedorTiempos : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            tiempos_[r.benchmark_name()] = r.GetAdjustedRealTime() / 1000.0;
            cpu_[r.benchmark_name()] = r.GetAdjustedCPUTime() / 1000.0;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Seconds per iteration of the named run ("BM_X/iterations:5"); 0 when absent.
    double Segundos(const std::string& nombre) const {
        const auto it = tiempos_.find(nombre);
        return it == tiempos_.end() ? 0 : it->second;
    }

    double SegundosCPU(const std::string& nombre) const {
        const auto it = cpu_.find(nombre);
        return it == cpu_.end() ? 0 : it->second;
    }

  private:
    std::map<std::string, double> tiempos_, cpu_;
};

}  // namespace zorvandia
