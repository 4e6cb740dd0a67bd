// Writing output files: what a path writes to (symlinks followed, devices and
// FIFOs written directly), and a file written whole or not at all.
//
// A regular file (or a new one) is written into a temporary file beside its
// real target and takes the target's name only when complete: an unnamed
// temporary (O_TMPFILE) where the file system has them, which vanishes by
// itself when the process dies, else a named one
// (NAME.partdraft-tmp-PID-N.HOST), which the next write into that directory
// removes once its process is gone. An existing file keeps its permissions
// and, where the system allows, its owner and group; its other hard links
// keep the old content (the name written gets the new file). A read-only
// target is refused, not replaced. A character device, a FIFO or standard
// output is written directly, and its write errors are reported.
#pragma once

#include <string>
#include <string_view>

#include "export/export.h"

namespace tqx {

struct OutputTarget {
  enum class Kind {
    File,     // a regular file, or none yet: replaced whole
    Stream,   // a character device or a FIFO: written directly
    Refused,  // a directory, a block device, a socket, a read-only file, a loop of links
  };
  Kind kind = Kind::File;
  std::string path;     // File: the real file (symlinks followed); Stream: the path given
  std::string problem;  // Refused: why, naming the path given
};

// What writing to path would write to. Decided anew by each write; a check
// made before drawing uses it to refuse a target early.
OutputTarget output_target(const std::string &path);

// One output, written in two steps: stage() writes the bytes into a
// temporary file (a stream is opened and the bytes kept), commit() puts them
// in place (a stream is written then). Destroying a staged output that was
// not committed discards it: no trace of it stays on disk.
class StagedOutput {
 public:
  StagedOutput() = default;
  StagedOutput(StagedOutput &&other) noexcept;
  StagedOutput &operator=(StagedOutput &&other) noexcept;
  StagedOutput(const StagedOutput &) = delete;
  StagedOutput &operator=(const StagedOutput &) = delete;
  ~StagedOutput() { discard(); }

  // False with *error set (naming path) when the target is refused or the
  // bytes cannot be written.
  bool stage(const std::string &path, std::string_view bytes, std::string *error,
             Flush flush = Flush::Each);
  // Standard output as the target (written directly, like a stream).
  void stage_standard_output(std::string_view bytes);
  bool commit(std::string *error);
  void discard();
  // Written directly on commit (a device, a FIFO, standard output).
  bool is_stream() const { return stream_; }

 private:
  std::string name_;     // as given, for messages
  std::string target_;   // the file that receives the bytes
  std::string temp_;     // a named temporary file, when one was made
  std::string bytes_;    // a stream's bytes until commit
  int fd_ = -1;          // the temporary file or the stream
  bool stream_ = false;  // written directly
  bool unnamed_ = false;
};

namespace detail {
// For tests: whether unnamed temporary files are tried (they are by default).
void use_unnamed_temporaries(bool use);
// Removes the stale temporary files of this program in directory (those of
// processes on this host that are gone, and of earlier versions); returns
// how many. Done by the first write into a directory in each process.
int remove_stale_temporaries(const std::string &directory);
}  // namespace detail

}  // namespace tqx
