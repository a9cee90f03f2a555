// Keeps the suite from being empty until its first test arrives.
