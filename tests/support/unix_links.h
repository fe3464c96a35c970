#pragma once
// Links as a program of the user's puts them on Linux under Wine: made from the Linux side, with
// the system's own ln, since Wine's Windows calls make none. Relative, so that they hold wherever
// the folder is seen from (the 32-bit route's root file system sees the same folders).

#include <string>

namespace pelmora::testkit {

// folder\name as a symbolic link to target (a path relative to folder) for the life of the
// object; whatever is at that name then (the link, or what has taken its place) goes with it.
// Wine hides a link that leads nowhere from every Windows call, so only Linux can remove it.
class PlantedLink {
 public:
  PlantedLink(const std::string& folder, const std::string& name, const std::string& target);
  ~PlantedLink();
  PlantedLink(const PlantedLink&) = delete;
  PlantedLink& operator=(const PlantedLink&) = delete;

  bool planted() const { return planted_; }
  // Leads it elsewhere (a path relative to folder), as a program of the user can at any moment.
  bool repoint(const std::string& target);

 private:
  std::string folder_;
  std::string name_;
  bool planted_;
};

}  // namespace pelmora::testkit
