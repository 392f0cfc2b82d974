// Placeholder until the level store is written.
