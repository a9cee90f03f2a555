/*
 * Draws a random key pair and files the secret under its access key.
 */
#include "standins/server/Backend.h"

#include "standins/server/Secrets.h"

namespace standins {

Keys Backend::IssueKeys() {
  const Keys keys{RandomText(24), RandomText(40)};
  secrets[keys.access] = keys.secret;
  return keys;
}

}  // namespace standins
