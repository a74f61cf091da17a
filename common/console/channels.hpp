// The output channels and the channel range of a report pass. Channel 0 is the
// keyboard (read) and the screen (write), 3 the disk report file, 4 the printer
// "LPT1". Report routines write the same records to every channel of a range
// first..last: 0..0, 3..3, 4..4 or 3..4.
#pragma once

namespace pave {

inline constexpr int kScreen = 0;
inline constexpr int kDisk = 3;
inline constexpr int kPrinter = 4;

struct OutputRange {
  int first = kScreen;
  int last = kScreen;

  // The pass starts at the screen: its questions and pauses happen.
  bool on_screen() const { return first == kScreen; }
  bool includes_printer() const { return first <= kPrinter && kPrinter <= last; }

  // Runs body(channel) for channel = first .. last; channels 1 and 2 do not exist.
  template <class Body>
  void for_each(Body&& body) const {
    for (int channel = first; channel <= last; ++channel) {
      if (channel == 1 || channel == 2) continue;
      body(channel);
    }
  }

  bool operator==(const OutputRange&) const = default;
};

inline constexpr OutputRange kScreenPass{kScreen, kScreen};
inline constexpr OutputRange kDiskPass{kDisk, kDisk};
inline constexpr OutputRange kPrinterPass{kPrinter, kPrinter};
inline constexpr OutputRange kDiskAndPrinterPass{kDisk, kPrinter};

}  // namespace pave
