// Keeps the game target from being empty until its first source arrives.
